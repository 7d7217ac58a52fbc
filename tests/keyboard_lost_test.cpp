// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "platform/Keys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuSituations.h"
#include "ui/Commands.h"

// The program loses the keyboard to another program: a running game waits, as after Up.
namespace wyrm::test {
namespace {

using Ids = std::vector<CommandId>;
using enum CommandId;
using menu::kAfterAGame;
using menu::kNoGame;
using menu::kPaused;
using menu::kRunning;

TEST(KeyboardLost, ARunningGamePausesAndDownOrTheMenuContinuesIt) {
  for (bool byMenu : {false, true}) {
    GameHarness h;
    h.game->OnCommand(CommandId::NewGame);
    h.Tick(40);
    ASSERT_FALSE(h.game->game().field.Intro);
    h.game->OnKeyboardLost();
    EXPECT_FALSE(h.host.TimerRunning());
    EXPECT_EQ(h.host.EnabledCommands(), kPaused);
    // Lost again while paused, it stays paused.
    h.game->OnKeyboardLost();
    EXPECT_EQ(h.host.EnabledCommands(), kPaused);
    if (byMenu)
      h.game->OnCommand(CommandId::Continue);
    else
      h.game->OnKeyDown(Key::Down, false);
    EXPECT_TRUE(h.host.TimerRunning()) << byMenu;
    EXPECT_EQ(h.host.EnabledCommands(), kRunning) << byMenu;
  }
}

TEST(KeyboardLost, TheCountdownPausesTooAndDownContinuesItWhereItStopped) {
  GameHarness h;
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(5);
  ASSERT_TRUE(h.game->game().field.Intro);
  std::int16_t used = h.game->game().bar.BarUsed;
  h.game->OnKeyboardLost();
  h.Tick(20);
  EXPECT_EQ(h.game->game().bar.BarUsed, used);
  // Only Down acts in the countdown, and only on a pause: the other keys stay ignored.
  h.game->OnKeyDown(Key::Right, false);
  EXPECT_EQ(h.game->game().field.Direction, Direction::Up);
  h.game->OnKeyDown(Key::Down, false);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_TRUE(h.game->game().field.Intro);
  EXPECT_EQ(h.game->game().bar.BarUsed, used);
}

// The close question holds a running game and goes back to it; lost meanwhile, the keyboard
// keeps the game paused after Go Back until the player continues it, by key or menu.
TEST(KeyboardLost, LostDuringTheCloseQuestionTheGameWaitsForContinueAfterGoBack) {
  struct Case {
    const char* what;
    bool lost;
    bool byMenu;
  };
  const Case cases[] = {
      {"kept", false, false}, {"lost, Down", true, false}, {"lost, Continue", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness h;
    h.game->OnCommand(CommandId::NextBoard);
    h.game->OnCommand(CommandId::ModifyBoard);
    h.game->OnCommand(CommandId::NewGame);
    h.Tick(40);
    ASSERT_TRUE(h.host.TimerRunning());
    h.dialogs.whileModal = [&] {
      if (c.lost) h.game->OnKeyboardLost();
    };
    h.dialogs.answers = {Answer::Cancel};  // Go Back
    h.game->OnCommand(CommandId::Quit);
    h.dialogs.whileModal = nullptr;
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    ASSERT_FALSE(h.host.closed);
    EXPECT_EQ(h.host.TimerRunning(), !c.lost);
    EXPECT_EQ(h.host.EnabledCommands(), c.lost ? kPaused : kRunning);
    if (!c.lost) continue;
    h.Tick(20);
    EXPECT_FALSE(h.host.TimerRunning());
    if (c.byMenu)
      h.game->OnCommand(CommandId::Continue);
    else
      h.game->OnKeyDown(Key::Down, false);
    EXPECT_TRUE(h.host.TimerRunning());
    EXPECT_EQ(h.host.EnabledCommands(), kRunning);
  }
}

TEST(KeyboardLost, OutsideAGameNothingChanges) {
  GameHarness h;
  h.game->OnKeyboardLost();
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kNoGame);
  h.game->OnCommand(CommandId::NewGame);
  h.dialogs.answers.push_back(Answer::Cancel);  // no, do not save it
  h.game->OnCommand(CommandId::StopGame);
  h.game->OnKeyboardLost();
  EXPECT_EQ(h.host.EnabledCommands(), kAfterAGame);
}

}  // namespace
}  // namespace wyrm::test
