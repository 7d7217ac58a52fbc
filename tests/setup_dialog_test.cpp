// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Runs the Set up Game command against scripted fake dialogs and checks what the dialog shows,
// what it says aloud and what the game keeps afterwards. Each test queues a script before it sends
// the command; the script presses arrows by control id while the command is running and then ends
// the dialog with Ok or Escape. The checks follow once the command has returned, reading the start
// board and level from the game and messages, sounds and spoken text from the fakes. The dialog
// opens at board 1 and level 7 whatever the set holds, so expected values are counted from there.
constexpr int kBoardField = 101;
constexpr int kBoardDown = 102;
constexpr int kBoardUp = 103;
constexpr int kLevelField = 201;
constexpr int kLevelDown = 202;
constexpr int kLevelUp = 203;
constexpr int kOk = 1;

std::vector<int> Times(int id, int count) {
  return std::vector<int>(static_cast<std::size_t>(count), id);
}

struct Shown {
  std::string board;
  std::string level;
};

// Presses `presses` in the set-up dialog, notes both fields and ends it with Ok or Escape.
FakeDialogs::DialogScript SetupDialog(const std::vector<int>& presses, bool ok,
                                      Shown* shown = nullptr) {
  // Captured by value because the script runs later, inside OnCommand, when a list written in the
  // call is already gone. The shown pointer is copied too, so what it points to must outlive the
  // command.
  return [=](FakeDialogHost& d) {
    EXPECT_EQ(d.dialog.name, "Dialog_SetUp");
    for (int id : presses) d.Press(id);
    // Read after the last press but before the dialog ends, so these are the texts the player
    // would confirm.
    if (shown) *shown = {d.controlText[kBoardField], d.controlText[kLevelField]};
    if (ok)
      d.PressEnter();  // Ok is the default button
    else
      d.PressEscape();
  };
}

// Gives null when the set has no board of that number. The tests compare pointers, so they ask for
// the very board object in the loaded set.
const Board* Find(GameWindow& g, int n) {
  return g.game().loaded.Boards.FindNumber(static_cast<std::int16_t>(n));
}

TEST(SetUpGame, OkStoresTheChosenBoardAndLevelWithinTheirBounds) {
  struct Case {
    const char* name;
    std::vector<int> presses;
    Shown shown;
    int startBoard;  // 0: the invalid-number message, then the first board
    int startLevel;
  };
  // From board 1, 99 presses up reach 100 and the one down then gives 99.
  std::vector<int> upThenDown = Times(kBoardUp, 99);
  upThenDown.push_back(kBoardDown);
  // A number an arrow has changed is expected padded to three characters, while one still at its
  // opening value stays plain, even after a press at the bound. The set holds 1, 2, 3 and 5: three
  // presses up give 4, which is in the gap, so the first board is taken, yet level 6 is still
  // stored.
  const Case cases[] = {
      {"untouched", {}, {"1", "7"}, 1, 7},
      {"board up twice", {kBoardUp, kBoardUp}, {"  3", "7"}, 3, 7},
      {"board down stops at 1", {kBoardDown}, {"1", "7"}, 1, 7},
      {"board up stops at 100", Times(kBoardUp, 120), {"100", "7"}, 0, 7},
      {"board back down from 100", upThenDown, {" 99", "7"}, 0, 7},
      {"level up stops at 10", Times(kLevelUp, 5), {"1", " 10"}, 1, 10},
      {"level down stops at 1", Times(kLevelDown, 9), {"1", "  1"}, 1, 1},
      {"a gap in the numbers", {kBoardUp, kBoardUp, kBoardUp, kLevelDown}, {"  4", "  6"}, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h(Numbered({1, 2, 3, 5}));
    GameWindow& g = *h.game;
    Shown shown;
    h.dialogs.dialogScripts = {SetupDialog(c.presses, true, &shown)};
    g.OnCommand(CommandId::SetUpGame);
    EXPECT_EQ(shown.board, c.shown.board);
    EXPECT_EQ(shown.level, c.shown.level);
    EXPECT_EQ(g.game().StartLevel, c.startLevel);
    EXPECT_EQ(g.game().loaded.StartBoard, Find(g, c.startBoard ? c.startBoard : 1));
    EXPECT_EQ(g.game().loaded.CurrentBoard, g.game().loaded.StartBoard);
    EXPECT_EQ(g.game().loaded.ShownBoard, g.game().loaded.StartBoard);
    EXPECT_EQ(g.game().round.Level, 7);  // only New Game takes the level
    if (c.startBoard) {
      EXPECT_TRUE(h.dialogs.messages.empty());
    } else {
      // ASSERT stops the test here when there is no message, which keeps the indexing below within
      // range.
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].text, "Selected invalid Board number");
      EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
      EXPECT_TRUE(h.dialogs.messages[0].ownedByDialog);
      // The beep is expected just before the last log entry.
      EXPECT_EQ(h.dialogs.log.at(h.dialogs.log.size() - 2), "beep");
    }
  }
}

TEST(SetUpGame, BothArrowsOfANumberSayItFromTheStartAndEachPressIsHeardAtTheBoundsToo) {
  using Heard = FakeDialogHost::Heard;
  struct Case {
    const char* name;
    std::vector<int> presses;
    std::string said;    // by both arrows of the number last pressed
    std::string choice;  // by Ok
  };
  // Six presses down take level 7 to 1, and the one up gives 2, a level with no bound to announce.
  std::vector<int> levelDownThenUp = Times(kLevelDown, 6);
  levelDownThenUp.push_back(kLevelUp);
  const Case cases[] = {
      {"board up", {kBoardUp}, "board 2", "board 2, level 7"},
      {"board down at 1", {kBoardDown}, "board 1, the first", "board 1, level 7"},
      {"board up to 100", Times(kBoardUp, 99), "board 100, the last", "board 100, level 7"},
      {"board up at 100", Times(kBoardUp, 100), "board 100, the last", "board 100, level 7"},
      {"level up at 10", Times(kLevelUp, 4), "level 10, the last", "board 1, level 10"},
      {"level down at 1", Times(kLevelDown, 7), "level 1, the first", "board 1, level 1"},
      {"level up from 1", levelDownThenUp, "level 2", "board 1, level 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    std::vector<Heard> opened, lastPress;
    h.dialogs.dialogScripts = {[&](FakeDialogHost& d) {
      // Copied before any press, so it holds just what the opening dialog said.
      opened = d.heard;
      for (int id : c.presses) {
        // Marks where this press begins in the growing list; assign replaces the previous slice,
        // so the last press's is what remains.
        std::size_t before = d.heard.size();
        d.Press(id);
        lastPress.assign(d.heard.begin() + static_cast<std::ptrdiff_t>(before), d.heard.end());
      }
      d.PressEscape();
    }};
    h.game->OnCommand(CommandId::SetUpGame);
    // The order counts: down before up, board before level, Ok last. Level 7 is at neither bound,
    // so nothing follows its number.
    const std::vector<Heard> openedAs = {{kBoardDown, "board 1, the first"},
                                         {kBoardUp, "board 1, the first"},
                                         {kLevelDown, "level 7"},
                                         {kLevelUp, "level 7"},
                                         {kOk, "board 1, level 7"}};
    EXPECT_EQ(opened, openedAs);
    // The last press decides which pair of arrows must speak, so a case needs at least one press.
    const bool board = c.presses.back() == kBoardUp || c.presses.back() == kBoardDown;
    const std::vector<Heard> said = {{board ? kBoardDown : kLevelDown, c.said},
                                     {board ? kBoardUp : kLevelUp, c.said},
                                     {kOk, c.choice}};
    // Compares the whole slice: three entries and no more, even for the 100th press up, which
    // leaves the board at 100.
    EXPECT_EQ(lastPress, said);
  }
}

// The dialog opens at board 1, which this set lacks, so an Ok without presses already takes the
// invalid-number path and falls back to board 4.
TEST(SetUpGame, WithoutABoardOneOkStartsFromTheFirstBoardAfterTheMessage) {
  GameHarness h(Numbered({4, 6}));
  h.dialogs.dialogScripts = {SetupDialog({}, true)};
  h.game->OnCommand(CommandId::SetUpGame);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.game->game().loaded.StartBoard, Find(*h.game, 4));
  EXPECT_EQ(h.game->game().StartLevel, 7);
}

TEST(SetUpGame, EachRunStartsAtBoardOneAndLevelSevenWhateverWasChosenBefore) {
  GameHarness h;
  GameWindow& g = *h.game;
  // One script for each command, in order. The second presses nothing, so board 2 and level 6
  // would show up again if the dialog remembered them.
  h.dialogs.dialogScripts = {SetupDialog({kBoardUp, kLevelDown}, true), SetupDialog({}, true)};
  g.OnCommand(CommandId::SetUpGame);
  EXPECT_EQ(g.game().loaded.StartBoard, Find(g, 2));
  EXPECT_EQ(g.game().StartLevel, 6);
  g.OnCommand(CommandId::SetUpGame);
  EXPECT_EQ(g.game().loaded.StartBoard, Find(g, 1));
  EXPECT_EQ(g.game().StartLevel, 7);
}

TEST(SetUpGame, CancelAfterBrowsingStoresNothingAndShowsTheStartBoardAgain) {
  GameHarness h;
  GameWindow& g = *h.game;
  SceneOf(g).ChooseStart(2, 4);  // as an earlier Set up Game left it
  g.OnCommand(CommandId::NextBoard);
  g.OnCommand(CommandId::NextBoard);
  ASSERT_EQ(g.game().loaded.ShownBoard, Find(g, 3));
  h.dialogs.dialogScripts = {SetupDialog({kBoardUp, kBoardUp, kLevelUp}, false)};
  // Taken after the browsing, so only repaints caused by the command count.
  int repaints = h.host.repaints;

  g.OnCommand(CommandId::SetUpGame);

  // Had the presses been stored, this would be board 3 and level 8.
  EXPECT_EQ(g.game().loaded.StartBoard, Find(g, 2));
  EXPECT_EQ(g.game().StartLevel, 4);
  EXPECT_EQ(g.game().loaded.ShownBoard, Find(g, 2));
  EXPECT_EQ(g.game().loaded.CurrentBoard, Find(g, 2));
  EXPECT_GT(h.host.repaints, repaints);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(SetUpGame, WithAnEmptySetTheStartBoardBecomesNone) {
  GameHarness h(Numbered({2}));
  GameWindow& g = *h.game;
  g.OnCommand(CommandId::DeleteBoard);  // the only board: the set is empty but still loaded
  ASSERT_EQ(g.game().loaded.Boards.Count(), 0);
  ASSERT_TRUE(h.host.IsCommandEnabled(CommandId::SetUpGame));
  h.dialogs.dialogScripts = {SetupDialog({}, true)};
  g.OnCommand(CommandId::SetUpGame);
  // With no first board to fall back on, all three board pointers must be null, while the level is
  // still stored.
  EXPECT_EQ(g.game().loaded.StartBoard, nullptr);
  EXPECT_EQ(g.game().loaded.CurrentBoard, nullptr);
  EXPECT_EQ(g.game().loaded.ShownBoard, nullptr);
  EXPECT_EQ(g.game().StartLevel, 7);
  // New Game then has nothing to start.
  g.OnCommand(CommandId::NewGame);
  EXPECT_FALSE(g.game().round.InGame);
}

}  // namespace
}  // namespace wyrm::test
