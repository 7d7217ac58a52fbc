// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Opens the About and How to Play dialogs by command and closes them from a script that the fake
// dialog host runs while the dialog is open. One test checks which result each way of closing
// gives, the other that timer ticks still move the game behind an open dialog. The script has to
// be queued before OnCommand, which runs it.
TEST(InfoDialogs, OkAndEnterAcceptThemAndEscapeRejectsThem) {
  struct Case {
    CommandId command;
    const char* dialog;
    const char* keys;
    std::function<void(FakeDialogHost&)> close;
    DialogResult result;
  };
  const auto ok = [](FakeDialogHost& d) { d.Press(101); };
  const auto enter = [](FakeDialogHost& d) { d.PressEnter(); };
  const auto escape = [](FakeDialogHost& d) { d.PressEscape(); };
  const Case cases[] = {
      {CommandId::About, "Dialog_About", "Ok", ok, DialogResult::Accepted},
      {CommandId::About, "Dialog_About", "Enter", enter, DialogResult::Accepted},
      {CommandId::About, "Dialog_About", "Escape", escape, DialogResult::Rejected},
      {CommandId::HowToPlay, "Dialog_How_to", "Ok", ok, DialogResult::Accepted},
      {CommandId::HowToPlay, "Dialog_How_to", "Enter", enter, DialogResult::Accepted},
      {CommandId::HowToPlay, "Dialog_How_to", "Escape", escape, DialogResult::Rejected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " closed with " + c.keys);
    GameHarness h;
    // Stays empty if the script never runs, so a dialog that failed to open cannot pass for one
    // that was rejected.
    std::optional<DialogResult> ended;
    h.dialogs.dialogScripts.push_back([&](FakeDialogHost& d) {
      c.close(d);
      ended = d.result;
    });
    h.game->OnCommand(c.command);
    EXPECT_EQ(h.dialogs.dialogsRun, std::vector<std::string>{c.dialog});
    EXPECT_EQ(ended, c.result);
  }
}

TEST(InfoDialogs, TheGameGoesOnBehindHowToPlay) {
  GameHarness h;
  h.game->OnCommand(CommandId::NewGame);
  // 30 ticks outlast the countdown, so the snake is already moving when the dialog opens.
  h.Tick(30);
  ASSERT_FALSE(h.game->game().field.Intro);
  const SnakeSegment* headBefore = h.game->game().field.Head;
  // Copied as numbers, because the snake moves on during the 20 ticks and the old place could not
  // be read from the segment afterwards.
  std::int16_t x = headBefore->X, y = headBefore->Y;
  h.dialogs.dialogScripts.push_back([&](FakeDialogHost& d) {
    h.Tick(20);  // ticks keep arriving while the dialog is open
    d.Press(101);
  });
  h.game->OnCommand(CommandId::HowToPlay);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_TRUE(h.game->game().field.Head->X != x || h.game->game().field.Head->Y != y ||
              h.game->game().field.Ending);
}

}  // namespace
}  // namespace wyrm::test
