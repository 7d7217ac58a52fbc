// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Plays the game through its window commands and timer ticks, then checks that the game's state,
// the menu, the timer and the painted cells agree. Every test gets a fresh harness with the
// default boards loaded in SetUp. Tests read the state through g().game() and change it through
// SceneOf, so a rare moment can be set up without playing up to it. Answers to questions are
// queued in h.dialogs before the command that asks them.
class GameControl : public ::testing::Test {
 protected:
  void SetUp() override { LoadBoards(h, GameHarness::DefaultBoards()); }
  GameWindow& g() { return *h.game; }
  FakeSurface& screen() { return h.host.surface; }

  GameHarness h;
};

TEST_F(GameControl, NewGameOnALoadedSetWithNoBoardsSaysSoAndStartsNothing) {
  SceneOf(g()).loaded.Release();
  SceneOf(g()).loaded.SetLoaded = true;  // as after deleting the set's only board
  // Taken before the command, so the comparison at the end shows that the refused New Game left
  // the menu as it was.
  auto menu = h.host.EnabledCommands();

  g().OnCommand(CommandId::NewGame);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "This board set has no boards yet");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  EXPECT_EQ(h.dialogs.log,
            (std::vector<std::string>{"beep", "message:This board set has no boards yet"}));
  EXPECT_FALSE(g().game().round.InGame);
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), menu);
}

TEST_F(GameControl, BeginBoardWithoutACurrentBoardDoesNothing) {
  SceneOf(g()).loaded.CurrentBoard = nullptr;
  g().BeginBoard();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_FALSE(g().game().field.Intro);
  EXPECT_FALSE(h.host.TimerRunning());
}

TEST_F(GameControl, PauseFreezesTheCountdownAndContinueResumesItWhereItStopped) {
  g().OnCommand(CommandId::NewGame);
  h.Tick(10);
  g().OnCommand(CommandId::Pause);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_FALSE(h.host.IsCommandEnabled(CommandId::Pause));
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::Continue));
  h.Tick(30);
  // The bar stood at 60 after the 10 ticks before the pause. Had the 30 later ticks counted, they
  // would have run past the 24 that end the countdown, and Intro would be off.
  EXPECT_EQ(g().game().bar.BarUsed, 60);
  EXPECT_TRUE(g().game().field.Intro);

  g().OnCommand(CommandId::Continue);
  // Fatal, because the next line dereferences begin(), which an empty map does not allow.
  ASSERT_EQ(h.host.timers.size(), 1u);
  EXPECT_EQ(h.host.timers.begin()->second, 50);  // a tick every 50 ms
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::Pause));
  EXPECT_FALSE(h.host.IsCommandEnabled(CommandId::Continue));
  // 10 + 13 = 23 ticks, one short of the end, so the single tick below must be the one that ends
  // the countdown.
  h.Tick(13);
  EXPECT_TRUE(g().game().field.Intro);
  h.Tick();
  EXPECT_FALSE(g().game().field.Intro) << "10 + 14 ticks make the countdown";
}

TEST_F(GameControl, ThePauseIsTheGamesAndTheMenuAndTimerShowItAtEveryStep) {
  struct Step {
    const char* name;
    CommandId command;
    bool paused;
    bool running;
  };
  // The steps share one game and each starts from the state the last one left, so their order
  // matters: a repeated Pause or Continue must change nothing, and the stop must clear the pause
  // for the next game.
  const Step steps[] = {
      {"a new game runs", CommandId::NewGame, false, true},
      {"Pause", CommandId::Pause, true, false},
      {"Pause again", CommandId::Pause, true, false},
      {"Continue", CommandId::Continue, false, true},
      {"Continue again", CommandId::Continue, false, true},
      {"Pause before a stop", CommandId::Pause, true, false},
      {"the stop", CommandId::StopGame, false, false},
      {"a new game after a paused one runs", CommandId::NewGame, false, true},
  };
  for (const Step& s : steps) {
    if (s.command == CommandId::StopGame) h.dialogs.answers.push_back(Answer::Cancel);  // no save
    g().OnCommand(s.command);
    EXPECT_EQ(g().game().IsPaused(), s.paused) << s.name;
    EXPECT_EQ(g().game().IsRunning(), s.running) << s.name;
    // Continue is on exactly while paused and Pause exactly while running, so after the stop both
    // are off.
    EXPECT_EQ(h.host.IsCommandEnabled(CommandId::Continue), s.paused) << s.name;
    EXPECT_EQ(h.host.IsCommandEnabled(CommandId::Pause), s.running) << s.name;
    EXPECT_EQ(h.host.TimerRunning(), s.running) << s.name;
  }
}

TEST_F(GameControl, StoppingBeforeTheFirstMoveLeavesTheEntranceBlackAndTheBoardAsItWas) {
  g().OnCommand(CommandId::NewGame);
  h.Tick(5);
  ASSERT_NE(g().game().field.Apples, nullptr);
  // Copied now, because the stop empties the apple list and the cell is still needed for the
  // screen check.
  Point apple{g().game().field.Apples->X, g().game().field.Apples->Y};
  const Board* board = g().game().loaded.CurrentBoard;

  h.dialogs.answers.push_back(Answer::Cancel);  // no, do not save it
  g().OnCommand(CommandId::StopGame);
  EXPECT_FALSE(g().game().round.InGame);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_EQ(g().game().field.Apples, nullptr);
  EXPECT_EQ(board->Grid, OpenField());
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
  EXPECT_TRUE(screen().IsFilled(CellAt(apple.x, apple.y), kWhite));
  EXPECT_FALSE(h.host.IsCommandEnabled(CommandId::Pause));
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::SetUpGame));
}

TEST_F(GameControl, StoppingRightAfterACrashIntoAWallKeepsTheWall) {
  // The snake is still on the wall it hit until the next tick takes it off.
  const BoardGrid walled = FieldWithWalls({{15, 20}});
  Board* board = SceneOf(g()).loaded.StartBoard;
  // The snake enters at 15, 30 heading up, so a wall at 15, 20 lies straight ahead and the crash
  // needs no key.
  board->Grid = walled;
  ChooseLevel(g(), 10);
  StartPlaying(h);
  ClearApples(g());
  ASSERT_TRUE(h.TickUntil([&] { return g().game().field.Ending; }, 100));
  // Ending is set while the head still exists: this is the moment the test is about, one tick
  // before the snake is taken off.
  ASSERT_NE(g().game().field.Head, nullptr);
  ASSERT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 20}));
  h.dialogs.answers.push_back(Answer::Cancel);  // no, do not save it
  g().OnCommand(CommandId::StopGame);
  EXPECT_EQ(board->Grid, walled);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 20), kBlack));
}

TEST_F(GameControl, NewGameDuringAnEndingStartsAfreshAndLeavesTheOldBoardClean) {
  // Two moments when the snake is already gone but the board is not yet restarted: after an
  // exit (the exit still open) and after a crash.
  for (bool byExit : {true, false}) {
    // The New Game during the ending asks once for the old game and the Stop Game below once for
    // the new one. Using assign drops leftovers, so each pass starts with exactly two answers.
    h.dialogs.answers.assign(2, Answer::Cancel);  // two stops: never save
    ChooseStart(g(), 2, 10);
    StartPlaying(h);
    ClearApples(g());
    if (byExit) {
      SceneOf(g()).field.ApplesLeft = -1;
      SceneOf(g()).OpenExit();
    }
    SceneOf(g()).round.Score = 500;
    // Ending alone comes too early, since the snake can still be on the board then; the head must
    // be gone as well.
    ASSERT_TRUE(h.TickUntil(
        [&] { return g().game().field.Ending && g().game().field.Head == nullptr; }, 200));
    // Kept because New Game moves CurrentBoard to another board. ChooseStart counts boards from 1,
    // so its board 1 is Boards.At(0) below.
    const Board* old = g().game().loaded.CurrentBoard;

    ChooseStart(g(), 1, 3);
    g().OnCommand(CommandId::NewGame);
    EXPECT_EQ(old->Grid, OpenField()) << (byExit ? "exit" : "crash");
    EXPECT_EQ(g().game().loaded.CurrentBoard, g().game().loaded.Boards.At(0));
    EXPECT_EQ(g().game().loaded.ShownBoard, g().game().loaded.CurrentBoard);
    EXPECT_EQ(g().game().round.Level, 3);
    EXPECT_EQ(g().game().round.Lives, 2);
    EXPECT_EQ(g().game().round.Score, 0);
    EXPECT_EQ(g().game().round.GameTime, 0);
    EXPECT_TRUE(g().game().field.Intro);
    EXPECT_FALSE(g().game().field.Ending);
    EXPECT_TRUE(g().game().round.InGame);
    EXPECT_TRUE(GameInvariantsHold(g()));
    g().OnCommand(CommandId::StopGame);
  }
}

}  // namespace
}  // namespace wyrm::test
