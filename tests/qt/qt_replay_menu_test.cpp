// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "tests/qt/RealGameWindow.h"
#include "ui/Commands.h"

// The replay's menu items on the real window, in each situation a player meets them, with the
// replay's keys sent as the desktop sends them.
namespace wyrm::test {
namespace {

using enum CommandId;

class ReplayMenuTest : public ::testing::Test, public RealGameWindow {
 protected:
  ReplayMenuTest() : RealGameWindow({Board(1, OpenField()), Board(2, OpenField())}) {
    window.activateWindow();
    WaitUntil([&] { return window.view()->hasFocus(); });
  }

  void Press(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.view(), &press);
  }

  // The replay's and the game's own items, as the menu shows them now.
  std::string Items() {
    std::string items;
    for (CommandId id :
         {WatchLastBoard, OpenReplay, SaveReplay, Pause, Continue, StopGame, NewGame})
      items += window.MenuAction(id)->isEnabled() ? "1" : "0";
    return items;
  }

  // A game of a second or so, stopped and not saved.
  void PlayAndStop() {
    window.MenuAction(NewGame)->trigger();
    WaitUntil([] { return false; }, 1200);
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.MenuAction(StopGame)->trigger();
    ASSERT_FALSE(game.game().round.InGame);
  }
};

TEST_F(ReplayMenuTest, TheReplayItemsAreOfferedOutOfAGameAndAReplayHasARunningGamesMenu) {
  // Watch Last Board, Open Replay..., Save Replay..., Pause, Continue, Stop Game, New Game.
  EXPECT_EQ(Items(), "0100011") << "started";
  PlayAndStop();
  EXPECT_EQ(Items(), "1110011") << "after a game";

  window.MenuAction(WatchLastBoard)->trigger();
  ASSERT_NE(game.replay(), nullptr);
  EXPECT_EQ(Items(), "0001011") << "watching";
  Press(Qt::Key_Plus);
  EXPECT_EQ(game.replay()->speed, 2);
  Press(Qt::Key_Minus);
  EXPECT_EQ(game.replay()->speed, 1);
  Press(Qt::Key_Space);
  EXPECT_EQ(Items(), "0000111") << "paused by Space";
  window.MenuAction(Continue)->trigger();
  EXPECT_EQ(Items(), "0001011") << "gone on from the menu";
  Press(Qt::Key_Escape);
  EXPECT_EQ(game.replay(), nullptr);
  EXPECT_EQ(Items(), "1110011") << "ended by Escape";

  // Watched to its end by the real timer, eight times as fast.
  window.MenuAction(WatchLastBoard)->trigger();
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Plus);
  EXPECT_TRUE(WaitUntil([&] { return game.replay() == nullptr; }, 5000));
  EXPECT_EQ(Items(), "1110011") << "watched to its end";

  // New Game ends the replay and starts a game; Quit ends it and closes, asking nothing.
  window.MenuAction(WatchLastBoard)->trigger();
  window.MenuAction(NewGame)->trigger();
  EXPECT_EQ(game.replay(), nullptr);
  EXPECT_TRUE(game.game().IsRunning());
  EXPECT_EQ(Items(), "0001011") << "a new game";
  {
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.MenuAction(StopGame)->trigger();
  }
  window.MenuAction(WatchLastBoard)->trigger();
  bool asked = false;
  auto modal = WhenModal([&](QWidget& box) {
    asked = true;
    static_cast<QDialog&>(box).reject();
  });
  window.MenuAction(Quit)->trigger();
  EXPECT_FALSE(asked);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ReplayMenuTest, WithTheBoardEditorOpenNoReplayIsOfferedButTheLastGameCanBeSaved) {
  PlayAndStop();
  window.MenuAction(ModifyBoard)->trigger();
  ASSERT_NE(game.sets().Editor(), nullptr);
  EXPECT_EQ(Items(), "0010011") << "editing, the last game can still be saved";
}

}  // namespace
}  // namespace wyrm::test
