// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/Playfield.h"
#include "platform/Keys.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"

namespace wyrm::test {
namespace {

// A game at 640 x 480 on an open set; each test starts the game itself once it has set the
// level or the boards it needs.
class GameClock : public ::testing::Test {
 protected:
  // Replaces any earlier harness. A test that needs its own boards calls this before Start, which
  // otherwise loads the default ones.
  void Load(const std::vector<Board>& boards = GameHarness::DefaultBoards()) {
    h = std::make_unique<GameHarness>(boards);
    LoadBoards(*h, boards);
  }
  // Returns with the countdown over and the snake still on the entrance at (15, 30). The default
  // level 10 makes one tick one move, which many tests count on. A failed ASSERT in here leaves
  // only this helper, not the test.
  void Start(int level = 10) {
    if (!h) Load();
    ChooseLevel(g(), static_cast<std::int16_t>(level));
    StartPlaying(*h);
    ASSERT_TRUE(g().game().round.InGame);
    ASSERT_FALSE(g().game().field.Intro);
  }
  // Ticks until the snake has moved `moves` times (only for play, not endings).
  void Moves(int moves) {
    for (int i = 0; i < moves; ++i) {
      // The position is copied because the segment may change in place: a move shows either as
      // another Head or as new coordinates in the same one. An ending also stops the wait, so a
      // crash counts as the move. Twenty ticks are enough at level 1, which needs 10.
      const SnakeSegment* before = g().game().field.Head;
      std::int16_t x = before->X, y = before->Y;
      ASSERT_TRUE(h->TickUntil(
          [&] {
            return g().game().field.Ending || g().game().field.Head != before ||
                   g().game().field.Head->X != x || g().game().field.Head->Y != y;
          },
          20));
    }
  }
  GameWindow& g() { return *h->game; }
  // Returned by value, so a caller holds a snapshot that later ticks do not change.
  BoardGrid grid() { return g().game().field.Shown(); }
  FakeSurface& screen() { return h->host.surface; }

  // Null until Load or Start has run, and g(), grid() and screen() dereference it. Resetting it
  // gives the next case of a loop a fresh game.
  std::unique_ptr<GameHarness> h;
};

TEST_F(GameClock, EachLevelMovesTheSnakeOnceInItsOwnNumberOfTicks) {
  struct Case {
    int level;
    int perMove;  // ticks from one move to the next
  };
  // The ticks are 11 less the level: 11 - 4 = 7 at level 4, 11 - 10 = 1 at level 10.
  const Case cases[] = {{1, 10}, {4, 7}, {7, 4}, {9, 2}, {10, 1}};
  for (auto [level, perMove] : cases) {
    h.reset();
    Start(level);
    ClearApples(g());
    for (int move = 1; move <= 3; ++move) {
      // One tick short of the move the head must still be where the last move left it: Y is 30
      // before the first move, 29 before the second. At level 10 this runs no tick at all.
      h->Tick(perMove - 1);
      EXPECT_EQ(g().game().field.Head->Y, 31 - move) << "level " << level << " moved early";
      h->Tick();
      EXPECT_EQ(g().game().field.Head->Y, 30 - move) << "level " << level << " move " << move;
    }
  }
}

TEST_F(GameClock, TheCountdownRunsTheBarDownInTwentyFourTicksAtCellSizeFourteen) {
  Load();
  ChooseLevel(g(), 10);
  h->game->NewGame();
  // Ten cells of 14 pixels. The bar has lost 138 after 23 ticks, 6 a tick, and a 24th step would
  // pass 140, so that tick ends the countdown.
  ASSERT_EQ(g().game().bar.BarLength, 140);
  h->Tick(23);
  EXPECT_TRUE(g().game().field.Intro);
  EXPECT_EQ(g().game().bar.BarUsed, 138);
  // The bar starts at x = 441 and is used up from its right end: the white part runs from 443 to
  // 581, leaving 2 pixels.
  EXPECT_TRUE(screen().IsFilled({441 + 140 - 138, 0, 138, 14}, kWhite));
  EXPECT_EQ(g().game().field.Head->Y, 30);
  h->Tick();
  EXPECT_FALSE(g().game().field.Intro);
  EXPECT_EQ(g().game().bar.BarUsed, 0);
  // The bar is full again for the game itself: its tail is back in the last cell, 126 = 140 - 14
  // pixels from the start.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 48}, {441 + 126, 0, 14, 14}));
  EXPECT_EQ(g().game().field.Head->Y, 30) << "the countdown's last tick does not move";
  h->Tick();
  EXPECT_EQ(g().game().field.Head->Y, 29);
}

// At level 10, circling a 3 x 3 square above the entrance: the snake never meets an apple
// (the test clears them) nor itself, so only the bar decides.
Direction AroundTheSquare(const SnakeSegment& head) {
  // The order of the tests makes the circuit: up column 15 to (15, 18), right to (17, 18), down to
  // (17, 20), left to (15, 20), and up again. The ring has 8 cells, so a snake of 5 never catches
  // its tail.
  if (head.X == 15 && head.Y > 18) return Direction::Up;
  if (head.Y == 18 && head.X < 17) return Direction::Right;
  if (head.X == 17 && head.Y < 20) return Direction::Down;
  return Direction::Left;
}

TEST_F(GameClock, TheBarRunsOutOnTheTickAfterTheSeventiethMoveAddingFourApples) {
  Start(10);
  ClearApples(g());
  // Off the snake's route, so it is never eaten and one apple stays on the board: the 4 added
  // later make 5.
  PutAppleAt(g(), 3, 3);
  for (int move = 1; move <= 70; ++move) {
    SceneOf(g()).field.Direction = AroundTheSquare(*SceneOf(g()).field.Head);
    h->Tick();
    ASSERT_FALSE(g().game().field.Ending) << "move " << move;
    ASSERT_TRUE(GameInvariantsHold(g())) << "move " << move;
  }
  // Each move uses 2 pixels, 70 of them the whole 140. The used-up bar has no effect yet; the
  // apples still stand at 9 until the next tick.
  EXPECT_EQ(g().game().bar.BarUsed, 140);
  EXPECT_EQ(g().game().field.ApplesLeft, 9);

  SceneOf(g()).field.Direction = AroundTheSquare(*SceneOf(g()).field.Head);
  h->Tick();
  EXPECT_EQ(g().game().field.ApplesLeft, 13);
  EXPECT_EQ(g().game().field.ApplesOnBoard, 5);
  EXPECT_EQ(g().game().bar.BarUsed, 2) << "the bar was drawn full before this tick's move";
  // Icons 10 to 13 open the panel's second row.
  for (int n = 10; n <= 13; ++n)
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, CellAt(31 + n % 10, 10))) << n;
  // Icons are numbered from 0, ten to a row, and the last one shown is number ApplesLeft. With 13
  // the second row ends at column 34, so column 35 must be bare.
  EXPECT_FALSE(screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, CellAt(35, 10)));
  EXPECT_TRUE(GameInvariantsHold(g()));
}

TEST_F(GameClock, TheBarRunningOutWhileTheExitIsOpenClosesItAndBringsFourApples) {
  Start(10);
  ClearApples(g());
  // ApplesLeft is one less than the apples still to eat, so -1 means none, the state in which the
  // exit is open. The full BarUsed set below spares the test 70 moves.
  SceneOf(g()).field.ApplesLeft = -1;
  SceneOf(g()).OpenExit();
  SceneOf(g()).bar.BarUsed = 140;
  h->Tick();
  EXPECT_EQ(grid()[15][0], CellCode::Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 0), kBlack));
  // Four more on top of -1 give 3, that is four apples to eat, and the four now on the board are
  // just those.
  EXPECT_EQ(g().game().field.ApplesLeft, 3);
  EXPECT_EQ(g().game().field.ApplesOnBoard, 4);
  for (int n = 0; n <= 3; ++n)
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, CellAt(31 + n, 9))) << n;
  EXPECT_TRUE(GameInvariantsHold(g()));
}

TEST_F(GameClock, ANewSnakeGrowsToFiveInFourMovesAndStaysFive) {
  Start(10);
  ClearApples(g());
  // The snake starts as one segment with a Growth of 4, and each move turns one of these into a
  // segment: 1 + 4 = 5. After that the tail moves along, and the entrance closes behind it.
  Moves(4);
  EXPECT_EQ(g().game().field.Segments.size(), 5u);
  EXPECT_EQ(g().game().field.Growth, 0);
  Moves(10);
  EXPECT_EQ(g().game().field.Segments.size(), 5u);
  EXPECT_EQ(grid()[15][30], CellCode::Wall) << "the tail has left the entrance";
}

TEST_F(GameClock, EatingWithTwoSegmentsStillToGrowLeavesSixAndScoresBoardTimesLevel) {
  Start(10);
  ClearApples(g());
  PutAppleAt(g(), 3, 3);
  Moves(1);
  // The head is at (15, 29) after the first move, so this apple lies in the very next cell. The
  // one at (3, 3) stays on the board throughout.
  PutAppleAt(g(), 15, 28);
  std::int32_t score = g().game().round.Score;
  int beeps = h->dialogs.beeps;
  Moves(1);
  ASSERT_EQ(g().game().field.HeadCell, CellCode::Apple);
  // Two moves have used 2 of the first 4, and the apple adds 4 to the 2 that remain.
  EXPECT_EQ(g().game().field.Growth, 6);
  EXPECT_EQ(g().game().round.Score, score + 1 * 10);
  EXPECT_EQ(h->dialogs.beeps, beeps + 1);
  EXPECT_EQ(g().game().field.ApplesLeft, 8);
  EXPECT_EQ(grid()[15][28], CellCode::Empty);
  // 26 ticks into the game GameTime is 1: the odd frame.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, CellAt(15, 28)))
      << "the head stays drawn where the apple was";
  EXPECT_TRUE(screen().IsFilled(CellAt(31 + 9, 9), kWhite)) << "icon 9 erased";
  // Eight to eat beyond the one on the board: a new one is placed.
  EXPECT_EQ(g().game().field.ApplesOnBoard, 2);
  // Two moves would have used 4 pixels; 2 shows that eating filled the bar again.
  EXPECT_EQ(g().game().bar.BarUsed, 2);
  EXPECT_TRUE(GameInvariantsHold(g()));
}

TEST_F(GameClock, EatingTheLastAppleOpensTheExitAndPlacesNoMore) {
  Start(10);
  ClearApples(g());
  // Zero means one apple is still to be eaten, the one placed next in the snake's way.
  SceneOf(g()).field.ApplesLeft = 0;
  PutAppleAt(g(), 15, 29);
  Moves(1);
  EXPECT_EQ(g().game().field.ApplesLeft, -1);
  EXPECT_EQ(g().game().field.ApplesOnBoard, 0);
  EXPECT_EQ(g().game().field.Apples, nullptr);
  EXPECT_EQ(grid()[15][0], CellCode::Exit);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 0), kWhite));
  EXPECT_TRUE(GameInvariantsHold(g()));
}

// Straight up from the entrance with the exit open: 30 moves reach (15, 0).
void OpenTheExitAndGoStraightUp(GameHarness& h, GameWindow& g) {
  // With apples left on the board, the snake could eat one on its way up. The limit of 400 ticks
  // covers the slowest caller: 30 moves of 7 ticks at level 4 are 210.
  ClearApples(g);
  SceneOf(g).field.ApplesLeft = -1;
  SceneOf(g).OpenExit();
  ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Ending; }, 400));
  ASSERT_EQ(g.game().field.HeadCell, CellCode::Exit);
}

TEST_F(GameClock, LeavingByTheExitPaysTheBoardNumberPerSegmentAddsALifeAndGoesOn) {
  // Numbers with gaps tell a board's number from its place in the set: the second board pays 3 a
  // segment, not 2.
  Load({Board(1, OpenField()), Board(3, OpenField()), Board(5, OpenField())});
  ChooseStart(g(), 3, 4);
  // Start sets the level again, so it must be given here too or its default of 10 would replace
  // the 4.
  Start(4);
  OpenTheExitAndGoStraightUp(*h, g());
  EXPECT_EQ(g().game().round.Lives, 3);
  std::int32_t score = g().game().round.Score;
  for (int tick = 1; tick <= 5; ++tick) {
    h->Tick();
    EXPECT_EQ(g().game().round.Score, score + 3 * tick) << "tick " << tick;
    EXPECT_EQ(g().game().field.Segments.size(), 5u - tick);
    EXPECT_TRUE(BoardHoldsOnlyItsPieces(g(), OpenField())) << "tick " << tick;
  }
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_EQ(g().game().loaded.CurrentBoard->Number, 3);
  // Kept before the tick, which moves CurrentBoard on to board 5. The five ticks so far took off
  // one segment each; only this sixth one changes boards.
  const Board* left = g().game().loaded.CurrentBoard;
  h->Tick();
  EXPECT_EQ(left->Grid, OpenField()) << "the exit closes behind the snake";
  EXPECT_EQ(g().game().loaded.CurrentBoard->Number, 5);
  EXPECT_EQ(g().game().loaded.ShownBoard, g().game().loaded.CurrentBoard);
  EXPECT_TRUE(g().game().field.Intro);
  EXPECT_EQ(g().game().round.Level, 4);
  EXPECT_EQ(g().game().round.Score, score + 15);
}

TEST_F(GameClock, LeavingTheLastBoardWrapsToTheFirstOneLevelFasterUpToTen) {
  for (auto [level, next] : {std::pair{9, 10}, std::pair{10, 10}}) {
    h.reset();
    Load();
    ChooseStart(g(), 3, static_cast<std::int16_t>(level));
    Start(level);
    OpenTheExitAndGoStraightUp(*h, g());
    // Five ticks take the snake off and a sixth starts the next board, so 10 are enough.
    ASSERT_TRUE(h->TickUntil([&] { return g().game().field.Intro; }, 10));
    EXPECT_EQ(g().game().loaded.CurrentBoard, g().game().loaded.Boards.At(0));
    EXPECT_EQ(g().game().round.Level, next) << "from level " << level;
  }
}

TEST_F(GameClock, CrashingWithNoLifeLeftReachesGameOverTwoTicksLater) {
  Start(10);
  ClearApples(g());
  // With 0 the snake is on its last life: the crash makes it -1, and that ends the game instead of
  // replaying the board.
  SceneOf(g()).round.Lives = 0;
  const Board* board = g().game().loaded.CurrentBoard;
  // Straight up into the closed exit: a wall.
  ASSERT_TRUE(h->TickUntil([&] { return g().game().field.Ending; }, 100));
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 0}));
  EXPECT_EQ(g().game().field.HeadCell, CellCode::Wall);
  EXPECT_EQ(g().game().round.Lives, -1);
  EXPECT_EQ(g().game().field.Apples, nullptr);
  EXPECT_NE(g().game().field.Head, nullptr);

  // After a crash one tick takes the whole snake away, where leaving by the exit takes a tick for
  // each segment.
  h->Tick();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_EQ(board->Grid, OpenField()) << "the exit's wall is back once the snake is gone";
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 0), kBlack));
  EXPECT_TRUE(g().game().round.InGame);
  EXPECT_TRUE(h->host.TimerRunning()) << "the game is not over before the next tick";

  h->Tick();
  // GameOver, not a replay: no new snake, no countdown, the last life spent, the game over.
  EXPECT_EQ(g().game().round.Lives, -1);
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_FALSE(g().game().field.Intro);
  EXPECT_FALSE(g().game().round.InGame);
  EXPECT_FALSE(h->host.TimerRunning());
  EXPECT_EQ(board->Grid, OpenField());
}

TEST_F(GameClock, ACrashPutsTheWallBackAndReplaysTheBoardKeepingTheGame) {
  Load({Board(1, FieldWithWalls({{15, 20}}))});
  Start(10);
  ClearApples(g());
  PutAppleAt(g(), 4, 4);
  // Values a new game would not have, so that the checks below can tell a replay from a fresh
  // start.
  SceneOf(g()).round.Score = 77;
  SceneOf(g()).round.GameTime = 5;
  ASSERT_TRUE(h->TickUntil([&] { return g().game().field.Ending; }, 100));
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 20}));
  EXPECT_EQ(g().game().round.Lives, 1);
  EXPECT_EQ(grid()[4][4], CellCode::Empty) << "a crash takes the apples away";
  EXPECT_TRUE(screen().IsFilled(CellAt(4, 4), kWhite));

  h->Tick();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_EQ(grid()[15][20], CellCode::Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 20), kBlack));

  h->Tick();
  EXPECT_TRUE(g().game().field.Intro);
  EXPECT_FALSE(g().game().field.Ending);
  EXPECT_EQ(g().game().round.Lives, 1);
  EXPECT_EQ(g().game().round.Score, 77);
  EXPECT_EQ(g().game().round.Level, 10);
  // Only a lower bound, since the time may go on counting while the snake runs to the wall.
  EXPECT_GE(g().game().round.GameTime, 5);
  EXPECT_EQ(g().game().field.ApplesLeft, 9);
  EXPECT_EQ(g().game().field.Growth, 4);
  EXPECT_EQ(g().game().field.Direction, Direction::Up);
  EXPECT_EQ(g().game().field.ApplesOnBoard, 1);
  ASSERT_EQ(g().game().field.Segments.size(), 1u);
  EXPECT_TRUE(BoardHoldsOnlyItsPieces(g(), FieldWithWalls({{15, 20}})));
}

TEST_F(GameClock, TurningRoundIntoTheEntranceIsACrashThatLeavesTheEntranceAWall) {
  // Two turns to the same side before the second move: the head goes back down onto the
  // first segment, still on the entrance, and is the last segment to be taken off there.
  Start(10);
  ClearApples(g());
  Moves(1);
  // Each press turns the snake from its present direction: Up becomes Right, then Down. Both come
  // before the next tick, so the snake never moves sideways and heads straight back.
  g().OnKeyDown(Key::Right, false);
  g().OnKeyDown(Key::Right, false);
  h->Tick();
  ASSERT_TRUE(g().game().field.Ending);
  EXPECT_EQ(g().game().field.HeadCell, CellCode::Body);
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 30}));
  h->Tick();
  EXPECT_EQ(g().game().field.Head, nullptr);
  // Compares the whole grid: a Body or Empty cell left at (15, 30) would fail here.
  EXPECT_EQ(grid(), OpenField());
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
}

TEST_F(GameClock, AMoveOffTheGridIsACrashThatTouchesNoCellOutsideIt) {
  // The first move Down from the entrance, and a move off a board whose border has a gap.
  BoardGrid gap = OpenField();
  gap[0][29] = CellCode::Empty;
  Load({Board(1, gap)});
  Start(10);
  ClearApples(g());
  // The entrance is on the bottom row, so the first move down leaves the grid. No segment is added
  // for it, though a first move normally adds one.
  SceneOf(g()).field.Direction = Direction::Down;
  h->Tick();
  ASSERT_TRUE(g().game().field.Ending);
  EXPECT_EQ(g().game().round.Lives, 1);
  EXPECT_EQ(g().game().field.Segments.size(), 1u);
  h->Tick();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_EQ(grid()[15][30], CellCode::Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
  h->Tick();
  ASSERT_TRUE(g().game().field.Intro) << "the board is replayed";
  ASSERT_TRUE(h->TickUntil([&] { return !g().game().field.Intro; }, 100));

  // The replay has put a new apple out, which must go as well.
  ClearApples(g());
  Moves(1);  // to (15, 29), then left along row 29 and out through the gap
  SceneOf(g()).field.Direction = Direction::Left;
  ASSERT_TRUE(h->TickUntil([&] { return g().game().field.Ending; }, 100));
  // The recorded place is the last cell on the grid, not one at x = -1; a crash into a wall
  // records the wall's own cell.
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{0, 29}));
  EXPECT_EQ(g().game().round.Lives, 0);
  // The first tick takes the snake away, the second sets the board up for the replay, and the gap
  // must outlast both.
  h->Tick(2);
  EXPECT_EQ(grid()[0][29], CellCode::Empty) << "no wall is put where there was none";
  EXPECT_TRUE(BoardHoldsOnlyItsPieces(g(), gap));
}

TEST_F(GameClock, AMinimisedWindowFreezesTheGame) {
  Start(10);
  h->Tick(5);
  h->host.minimized = true;
  std::int16_t x = g().game().field.Head->X, y = g().game().field.Head->Y,
               ticks = g().game().round.SecondTicks;
  std::int32_t time = g().game().round.GameTime;
  h->Tick(100);
  EXPECT_EQ(g().game().field.Head->X, x);
  EXPECT_EQ(g().game().field.Head->Y, y);
  EXPECT_EQ(g().game().round.SecondTicks, ticks);
  EXPECT_EQ(g().game().round.GameTime, time);
  h->host.minimized = false;
  // Twenty ticks make one step of GameTime, so exactly one falls within them wherever the count
  // was frozen; the 100 ticks while minimised would have added five. The snake makes 25 moves in
  // all, short of the 30 that reach the top wall.
  h->Tick(20);
  EXPECT_EQ(g().game().round.GameTime, time + 1);
}

}  // namespace
}  // namespace wyrm::test
