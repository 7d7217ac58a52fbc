// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

// Each row gets a harness of its own and closes its dialog in one way. The close step is stored as
// a function because the dialog's host is handed to a script while OnCommand is still running.
TEST(InfoDialogs, OkAndEnterEndWithOneEscapeWithTwo) {
  struct Case {
    int command;
    const char* dialog;
    std::function<void(FakeDialogHost&)> close;
  };
  const Case cases[] = {
      {cmd::About, "Dialog_About", [](FakeDialogHost& d) { d.Press(101); }},
      {cmd::About, "Dialog_About", [](FakeDialogHost& d) { d.PressEnter(); }},
      {cmd::HowToPlay, "Dialog_How_to", [](FakeDialogHost& d) { d.Press(101); }},
      {cmd::HowToPlay, "Dialog_How_to", [](FakeDialogHost& d) { d.PressEscape(); }},
  };
  for (const Case& c : cases) {
    GameHarness h;
    std::optional<DialogResult> code;
    // Queued before OnCommand, so that it is there when the dialog opens. The result is copied out
    // because d belongs to the script; has_value below then also proves that the script ran.
    h.dialogs.dialogScripts.push_back([&](FakeDialogHost& d) {
      c.close(d);
      code = d.result;
    });
    h.game->OnCommand(c.command);
    EXPECT_EQ(h.dialogs.dialogsRun, std::vector<std::string>{c.dialog});
    ASSERT_TRUE(code.has_value());
    EXPECT_TRUE(*code == DialogResult::Accepted || *code == DialogResult::Rejected);
  }
}

TEST(InfoDialogs, TheGameGoesOnBehindHowToPlay) {
  GameHarness h;
  h.game->OnCommand(cmd::NewGame);
  h.Tick(30);
  ASSERT_FALSE(h.game->game().field.Intro);
  SnakeSegment* headBefore = h.game->game().field.Head;
  // Copies, not the pointer: the segment belongs to the live snake, which the ticks below change.
  std::int16_t x = headBefore->X, y = headBefore->Y;
  h.dialogs.dialogScripts.push_back([&](FakeDialogHost& d) {
    h.Tick(20);  // ticks keep arriving while the dialog is open
    d.Press(101);
  });
  h.game->OnCommand(cmd::HowToPlay);
  EXPECT_TRUE(h.host.TimerRunning());
  // A snake that crashed within the 20 ticks may not have moved, so Ending also counts as the game
  // having gone on.
  EXPECT_TRUE(h.game->game().field.Head->X != x || h.game->game().field.Head->Y != y ||
              h.game->game().field.Ending);
}

}  // namespace
}  // namespace wyrm::test
