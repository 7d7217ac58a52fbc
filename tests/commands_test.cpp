// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

using Ids = std::vector<int>;

const Ids kAllButPauseAndContinue = {101, 102, 103, 104, 105, 106, 107, 108,
                                     109, 110, 301, 302, 303, 310, 311};
const Ids kRunning = {101, 106, 107, 306, 310, 311};
const Ids kPaused = {101, 106, 107, 307, 310, 311};
const Ids kNoSet = {101, 106, 107, 108, 109, 110, 303, 310, 311};

TEST(Commands, TurnKeysAndMouseButtonsStepThroughTheFourDirections) {
  struct Case {
    const char* input;
    std::function<void(GameWindow&)> press;
    Direction after;
  };
  const Case cases[] = {
      {"Right arrow", [](GameWindow& g) { g.OnKeyDown(Key::Right); }, Direction::Right},
      {"Left arrow", [](GameWindow& g) { g.OnKeyDown(Key::Left); }, Direction::Left},
      {"right button", [](GameWindow& g) { g.OnRightButtonReleased(); }, Direction::Right},
      {"left button", [](GameWindow& g) { g.OnLeftButtonReleased(); }, Direction::Left},
  };
  for (const Case& c : cases) {
    GameHarness h;
    c.press(*h.game);
    EXPECT_EQ(h.game->game().field.Direction, c.after) << c.input;
    // Every auto-repeated key-down turns once more: four make a full circle.
    for (int i = 0; i < 3; ++i) c.press(*h.game);
    EXPECT_EQ(h.game->game().field.Direction, Direction::Up) << c.input;
  }
}

TEST(Commands, EveryKeyAndButtonIsIgnoredDuringTheCountdownButTheMenuStillPauses) {
  GameHarness h;
  h.game->OnCommand(cmd::NewGame);
  ASSERT_TRUE(h.game->game().field.Intro);
  const Board* shown = h.game->game().loaded.ShownBoard;
  for (Key key : {Key::Right, Key::Left, Key::Up, Key::Down, Key::PageUp, Key::PageDown,
                  Key::Insert, Key::Delete, Key::F10})
    h.game->OnKeyDown(key);
  h.game->OnLeftButtonReleased();
  h.game->OnRightButtonReleased();
  EXPECT_EQ(h.game->game().field.Direction, Direction::Up);
  EXPECT_EQ(h.game->game().loaded.ShownBoard, shown);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_TRUE(h.dialogs.dialogsRun.empty());

  h.game->OnCommand(cmd::Pause);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kPaused);
}

TEST(Commands, AfterAStopDuringTheCountdownTheBoardKeysActAsTheirMenuCommandsDo) {
  struct Outcome {
    int shown = 0;
    int boards = 0;
    std::vector<std::string> dialogs;
    std::size_t editors = 0;
    bool operator==(const Outcome&) const = default;
  };
  // Stopped on board 1 before the first move, then board 2 shown by the menu (the board keys
  // must not refuse board 1 only), then one input.
  auto after = [](bool pausedFirst, const std::function<void(GameWindow&)>& input) {
    GameHarness h;
    h.game->OnCommand(cmd::NewGame);
    h.Tick(5);
    if (pausedFirst) h.game->OnCommand(cmd::Pause);
    h.dialogs.answers.push_back(Answer::Cancel);  // no, do not save it
    h.game->OnCommand(cmd::StopGame);
    h.game->OnCommand(cmd::NextBoard);
    h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.PressEscape(); });
    input(*h.game);
    return Outcome{h.game->game().loaded.ShownBoard ? h.game->game().loaded.ShownBoard->Number : 0,
                   h.game->game().loaded.Boards.Count(), h.dialogs.dialogsRun,
                   h.host.OwnedWindows("Board").size()};
  };
  const std::pair<Key, int> keys[] = {{Key::PageUp, cmd::NextBoard},
                                      {Key::PageDown, cmd::PrevBoard},
                                      {Key::Insert, cmd::AddBoard},
                                      {Key::Delete, cmd::DeleteBoard},
                                      {Key::F10, cmd::ModifyBoard}};
  const Outcome idle{2, 3, {}, 0};
  for (bool paused : {false, true}) {
    for (auto [key, command] : keys) {
      SCOPED_TRACE(KeyName(key) + (paused ? ", paused first" : ""));
      Outcome byMenu = after(paused, [command = command](GameWindow& g) { g.OnCommand(command); });
      Outcome byKey = after(paused, [key = key](GameWindow& g) { g.OnKeyDown(key); });
      EXPECT_FALSE(byMenu == idle) << "the menu command did nothing";
      EXPECT_TRUE(byKey == byMenu);
    }
    GameHarness h;
    h.game->OnCommand(cmd::NewGame);
    if (paused) h.game->OnCommand(cmd::Pause);
    h.dialogs.answers.push_back(Answer::Cancel);
    h.game->OnCommand(cmd::StopGame);
    h.game->OnRightButtonReleased();
    EXPECT_EQ(h.game->game().field.Direction, Direction::Right) << "paused " << paused;
    h.game->OnLeftButtonReleased();
    h.game->OnKeyDown(Key::Left);
    EXPECT_EQ(h.game->game().field.Direction, Direction::Left) << "paused " << paused;
  }
}

TEST(Commands, BoardKeysActOnlyOutsideAGame) {
  GameHarness h;
  h.game->OnKeyDown(Key::PageUp);  // Page Up shows the next board
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 2);
  h.game->OnKeyDown(Key::PageDown);
  h.game->OnKeyDown(Key::PageDown);  // Page Down from the first wraps to the last
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 3);

  h.game->OnCommand(cmd::NewGame);
  h.Tick(30);  // past the countdown
  ASSERT_FALSE(h.game->game().field.Intro);
  for (bool paused : {false, true}) {
    if (paused) h.game->OnKeyDown(Key::Up);
    for (Key key : {Key::PageUp, Key::PageDown, Key::Insert, Key::Delete, Key::F10})
      h.game->OnKeyDown(key);
    EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 1) << "paused " << paused;
    EXPECT_TRUE(h.dialogs.dialogsRun.empty()) << "paused " << paused;
    EXPECT_TRUE(h.host.OwnedWindows("Board").empty()) << "paused " << paused;
  }
}

// A held key sends a press and then a run of repeats; the keys that change the set must act
// once for the whole of it, while browsing may go on with the repeats.
TEST(Commands, AHeldKeyChangesTheSetOnceAPressWhileBrowsingRepeats) {
  struct Case {
    Key key;
    int shownAfter;  // the board shown after a press and seven repeats
    int boardsAfter;
    std::size_t editorsAfter;
    std::size_t dialogsAfter;  // the number dialog of Insert
  };
  const Case cases[] = {
      {Key::PageUp, 5, 5, 0, 0},  // from board 2, eight steps round the set of five
      {Key::PageDown, 4, 5, 0, 0},
      {Key::Delete, 3, 4, 0, 0},  // board 2 deleted, board 3 shown, and no more
      {Key::Insert, 2, 5, 1, 1},
      {Key::F10, 2, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    GameHarness h(Numbered({1, 2, 3, 4, 5}));
    h.game->OnCommand(cmd::NextBoard);
    if (c.key == Key::Insert)
      h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.Press(dlg::GetIntOk); });
    h.game->OnKeyDown(c.key);
    for (int i = 0; i < 7; ++i) h.game->OnKeyDown(c.key, true);
    EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, c.shownAfter);
    EXPECT_EQ(h.game->game().loaded.Boards.Count(), c.boardsAfter);
    EXPECT_EQ(h.host.OwnedWindows("Board").size(), c.editorsAfter);
    EXPECT_EQ(h.dialogs.dialogsRun.size(), c.dialogsAfter);
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front().text;
    EXPECT_EQ(ReadBytes(h.File("standard.set")).size(), c.boardsAfter * kBoardRecordSize);
  }
}

TEST(Commands, UpPausesAndDownContinuesOnlyInAGame) {
  GameHarness h;
  h.game->OnKeyDown(Key::Up);
  h.game->OnKeyDown(Key::Down);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kAllButPauseAndContinue);

  h.game->OnCommand(cmd::NewGame);
  h.Tick(30);
  h.game->OnKeyDown(Key::Up);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kPaused);
  // Turning while paused takes effect with the first move after continuing.
  h.game->OnRightButtonReleased();
  h.game->OnKeyDown(Key::Down);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);
  EXPECT_EQ(h.game->game().field.Direction, Direction::Right);
}

// The timer restarts its period when started again, so a Continue that restarted a running
// game's timer would hold the snake, the bar and Time still for as long as Down was held.
TEST(Commands, ContinueActsOnlyOnAPausedGameSoAHeldDownCannotHoldTheSnake) {
  GameHarness h;
  h.game->OnCommand(cmd::NewGame);
  h.Tick(30);
  const int starts = h.host.timerStarts;
  h.game->OnKeyDown(Key::Down);
  for (int i = 0; i < 20; ++i) h.game->OnKeyDown(Key::Down, true);
  h.game->OnCommand(cmd::Continue);  // as a menu whose state is stale would send it
  EXPECT_EQ(h.host.timerStarts, starts);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);

  h.game->OnKeyDown(Key::Up);
  h.game->OnKeyDown(Key::Down);
  EXPECT_EQ(h.host.timerStarts, starts + 1);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);
}

TEST(Commands, AnUnknownCommandDoesNothing) {
  GameHarness h;
  int repaints = h.host.repaints;
  h.game->OnCommand(999);
  h.game->OnKeyDown(Key::Space);  // a key of the editor's alone
  EXPECT_EQ(h.host.repaints, repaints);
  EXPECT_EQ(h.host.EnabledCommands(), kAllButPauseAndContinue);
}

TEST(MenuStates, EachSituationOffersExactlyItsCommands) {
  GameHarness h;
  EXPECT_EQ(h.host.EnabledCommands(), kAllButPauseAndContinue) << "set loaded, no game";
  h.game->OnCommand(cmd::NewGame);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning) << "game running";
  h.game->OnCommand(cmd::Pause);
  EXPECT_EQ(h.host.EnabledCommands(), kPaused) << "game paused";
  h.game->OnCommand(cmd::Continue);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning) << "continued";
  h.dialogs.answers.push_back(Answer::Cancel);  // no save
  h.game->OnCommand(cmd::StopGame);
  EXPECT_EQ(h.host.EnabledCommands(), kAllButPauseAndContinue) << "stopped";
}

TEST(MenuStates, StopWithNoSetLoadedStillOffersTheSetCommands) {
  GameHarness h(std::vector<Board>{});  // no standard.set
  EXPECT_EQ(h.host.EnabledCommands(), kNoSet);
  h.game->OnCommand(cmd::StopGame);
  EXPECT_EQ(h.host.EnabledCommands(), kAllButPauseAndContinue);
  // The board commands then find no board and do nothing.
  int repaints = h.host.repaints;
  for (int id : {cmd::NextBoard, cmd::PrevBoard, cmd::DeleteBoard, cmd::ModifyBoard})
    h.game->OnCommand(id);
  EXPECT_EQ(h.host.repaints, repaints);
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
}

}  // namespace
}  // namespace wyrm::test
