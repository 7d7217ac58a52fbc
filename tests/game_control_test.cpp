#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"

namespace wyrm::test {
namespace {

class GameControl : public ::testing::Test {
 protected:
  void SetUp() override { LoadBoards(h, GameHarness::DefaultBoards()); }
  GameWindow& g() { return *h.game; }
  FakeSurface& screen() { return h.host.surface; }

  GameHarness h;
};

TEST_F(GameControl, NewGameOnALoadedSetWithNoBoardsSaysSoAndStartsNothing) {
  g().Boards.DiscardAll();
  g().CurrentBoard = g().StartBoard = g().ShownBoard = nullptr;
  g().SetLoaded = true;  // as after deleting the set's only board
  std::vector<int> menu = h.host.EnabledCommands();

  g().OnCommand(cmd::NewGame);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "This board set has no boards yet");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  EXPECT_EQ(h.dialogs.log,
            (std::vector<std::string>{"beep", "message:This board set has no boards yet"}));
  EXPECT_FALSE(g().InGame);
  EXPECT_EQ(g().Head, nullptr);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), menu);
}

TEST_F(GameControl, BeginBoardWithoutACurrentBoardDoesNothing) {
  g().CurrentBoard = nullptr;
  g().BeginBoard();
  EXPECT_EQ(g().Head, nullptr);
  EXPECT_FALSE(g().Intro);
  EXPECT_FALSE(h.host.TimerRunning());
}

TEST_F(GameControl, PauseFreezesTheCountdownAndContinueResumesItWhereItStopped) {
  g().OnCommand(cmd::NewGame);
  h.Tick(10);
  g().OnCommand(cmd::Pause);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_FALSE(h.host.IsMenuItemEnabled(cmd::Pause));
  EXPECT_TRUE(h.host.IsMenuItemEnabled(cmd::Continue));
  h.Tick(30);
  EXPECT_EQ(g().BarUsed, 60);
  EXPECT_TRUE(g().Intro);

  g().OnCommand(cmd::Continue);
  EXPECT_EQ(h.host.timers[1], 50);
  EXPECT_TRUE(h.host.IsMenuItemEnabled(cmd::Pause));
  EXPECT_FALSE(h.host.IsMenuItemEnabled(cmd::Continue));
  h.Tick(13);
  EXPECT_TRUE(g().Intro);
  h.Tick();
  EXPECT_FALSE(g().Intro) << "10 + 14 ticks make the countdown";
}

TEST_F(GameControl, StoppingBeforeTheFirstMoveLeavesTheEntranceBlackAndTheBoardAsItWas) {
  g().OnCommand(cmd::NewGame);
  h.Tick(5);
  ASSERT_NE(g().Apples, nullptr);
  Point apple{g().Apples->X, g().Apples->Y};
  Board* board = g().CurrentBoard;

  h.dialogs.okCancelAnswers.push_back(kIdCancel);  // no, do not save it
  g().OnCommand(cmd::StopGame);
  EXPECT_FALSE(g().InGame);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(g().Head, nullptr);
  EXPECT_EQ(g().Apples, nullptr);
  EXPECT_EQ(board->Grid, OpenField());
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
  EXPECT_TRUE(screen().IsFilled(CellAt(apple.x, apple.y), kWhite));
  EXPECT_FALSE(h.host.IsMenuItemEnabled(cmd::Pause));
  EXPECT_TRUE(h.host.IsMenuItemEnabled(cmd::SetUpGame));
}

TEST_F(GameControl, StoppingRightAfterACrashIntoAWallKeepsTheWall) {
  // The snake is still on the wall it hit until the next tick takes it off.
  const BoardGrid walled = FieldWithWalls({{15, 20}});
  Board* board = g().StartBoard;
  board->Grid = walled;
  g().StartLevel = 10;
  StartPlaying(h);
  ClearApples(g());
  ASSERT_TRUE(h.TickUntil([&] { return g().Ending; }, 100));
  ASSERT_NE(g().Head, nullptr);
  ASSERT_EQ((Point{g().HeadX, g().HeadY}), (Point{15, 20}));
  h.dialogs.okCancelAnswers.push_back(kIdCancel);  // no, do not save it
  g().OnCommand(cmd::StopGame);
  EXPECT_EQ(board->Grid, walled);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 20), kBlack));
}

TEST_F(GameControl, NewGameDuringAnEndingStartsAfreshAndLeavesTheOldBoardClean) {
  // Two moments when the snake is already gone but the board is not yet restarted: after an
  // exit (the exit still open) and after a crash.
  for (bool byExit : {true, false}) {
    h.dialogs.okCancelAnswers.assign(2, kIdCancel);  // two stops: never save
    g().StartBoard = g().Boards.At(1);
    g().StartLevel = 10;
    StartPlaying(h);
    ClearApples(g());
    if (byExit) {
      g().ApplesLeft = -1;
      g().OpenExit();
    }
    g().Score = 500;
    ASSERT_TRUE(h.TickUntil([&] { return g().Ending && g().Head == nullptr; }, 200));
    Board* old = g().CurrentBoard;

    g().StartBoard = g().Boards.At(0);
    g().StartLevel = 3;
    g().OnCommand(cmd::NewGame);
    EXPECT_EQ(old->Grid, OpenField()) << (byExit ? "exit" : "crash");
    EXPECT_EQ(g().CurrentBoard, g().Boards.At(0));
    EXPECT_EQ(g().ShownBoard, g().CurrentBoard);
    EXPECT_EQ(g().Level, 3);
    EXPECT_EQ(g().Lives, 2);
    EXPECT_EQ(g().Score, 0);
    EXPECT_EQ(g().GameTime, 0);
    EXPECT_TRUE(g().Intro);
    EXPECT_FALSE(g().Ending);
    EXPECT_TRUE(g().InGame);
    EXPECT_TRUE(GameInvariantsHold(g()));
    g().OnCommand(cmd::StopGame);
  }
}

}  // namespace
}  // namespace wyrm::test
