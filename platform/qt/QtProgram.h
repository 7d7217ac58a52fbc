#pragma once

#include "ui/GameWindow.h"
#include "platform/PosixFileStore.h"
#include "platform/SystemClock.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMainWindow.h"

namespace wyrm {

// The game put together on the desktop: real files in the start-up folder, the machine's
// clock, the main window with its dialogs, and the game window attached to them. The program
// entry and the benchmark's player both start the game through this, so they run the same
// program. Needs a QApplication.
struct QtProgram {
  QtProgram() { window.Attach(game); }

  // The game's set-up, then the window shown.
  void Start() {
    game.OnSetUp();
    window.show();
  }

  PosixFileStore files;
  SystemClock clock;
  QtMainWindow window;
  QtDialogs dialogs{window};
  GameWindow game{Platform{window, dialogs, files, clock}};
};

}  // namespace wyrm
