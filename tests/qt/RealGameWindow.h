// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "boards/Board.h"
#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/GameHarness.h"
#include "ui/GameWindow.h"

namespace wyrm::test {

// The real game on the real window in a folder of its own, put together as the program does
// it, set up and shown with `boards` as its standard.set. How it takes the keyboard and how it
// ends are each test's own.
struct RealGameWindow : WithApp {
  explicit RealGameWindow(const std::vector<Board>& boards)
      : files(home.path()), dialogs(window), game(Platform{window, dialogs, files, clock}) {
    WriteSetFile(home.File("standard.set"), boards);
    window.Attach(game);
    game.OnSetUp();
    window.show();
    WaitUntil([&] { return window.isVisible(); });
  }

  TempDir home;
  TestFileStore files;
  SystemClock clock;
  QtMainWindow window;
  QtDialogs dialogs;
  GameWindow game;
};

}  // namespace wyrm::test
