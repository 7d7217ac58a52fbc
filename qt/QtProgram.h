// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "posix/PosixFileStore.h"
#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtEndRequests.h"
#include "qt/QtFontSetUp.h"
#include "qt/QtMainWindow.h"
#include "ui/GameWindow.h"

namespace wyrm {

// The game put together on the desktop: real files in the start-up folder, the machine's
// clock, the main window with its dialogs, the game window attached to them, and the orderly
// end on a signal or at the session's end. The program entry and the benchmark's player both
// start the game through this, so they run the same program. Needs a QApplication.
struct QtProgram {
  QtProgram() : QtProgram(SystemFileOps()) {}
  // Files through the given system calls (a test watches or stops a write there).
  explicit QtProgram(FileOps& fileOps) : files(fileOps) { window.Attach(game); }

  // The player's preferences and the game's set-up, then the window shown. A bad line of
  // the preferences is a line on standard error, never a refused start.
  void Start() {
    for (const std::string& warning :
         game.LoadPreferences(PreferencesPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))))
      std::fprintf(stderr, "wyrmpath: %s\n", warning.c_str());
    game.OnSetUp();
    // Showing the window measures the menu bar's text.
    FinishFontSetUp();
    window.show();
  }

  // Once the event loop has returned: 1 when a change the player confirmed could not be
  // written, 0 when all was.
  int ExitStatus() const { return window.ExitStatus(); }

  PosixFileStore files;
  SystemClock clock;
  QtMainWindow window;
  QtDialogs dialogs{window};
  GameWindow game{Platform{window, dialogs, files, clock}};
  QtEndRequests ends{window, dialogs};
};

}  // namespace wyrm
