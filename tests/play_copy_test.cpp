// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "boards/BoardSetFile.h"
#include "game/Playfield.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/Layout.h"

// The game plays on a working copy of the board: whatever the snake crosses, eats or leaves,
// the board in the set, and so its file, keeps its cells. Apple codes that came with a file
// are not the game's apples.
namespace wyrm::test {
namespace {

constexpr CellCode kOdd{7};
constexpr CellCode kMinusOne{-1};  // 65535 in the file

// Board 1 with codes the game does not know, and two apple codes, on the snake's first way
// up from the entrance; board 2 with a wall at (5, 5).
std::vector<Board> BoardsWithStrangeCodes() {
  std::vector<Board> boards = GameHarness::DefaultBoards();
  BoardGrid& one = boards[0].Grid;
  one[15][27] = kOdd;
  one[15][25] = kMinusOne;
  one[15][23] = CellCode::Apple;
  one[15][21] = CellCode::Apple;
  boards[1].Grid[5][5] = CellCode::Wall;
  return boards;
}

TEST(PlayCopy, TheSnakeCrossesStrangeCodesAndStrayApplesWithoutChangingTheBoard) {
  const std::vector<Board> boards = BoardsWithStrangeCodes();
  GameHarness h(boards);
  GameWindow& g = *h.game;
  StartPlaying(h);
  ClearApples(g);  // no apple of the game's own on the way
  SceneOf(g).field.ApplesOnBoard = 0;
  PutAppleAt(g, 3, 3);
  ASSERT_TRUE(
      h.TickUntil([&] { return g.game().field.Head && g.game().field.Head->Y <= 18; }, 2000));

  EXPECT_EQ(g.game().loaded.CurrentBoard->Grid, boards[0].Grid);
  EXPECT_NE(g.game().field.CodeAt(15, 27),
            kOdd);  // the playfield is the game's: the snake went over it
  // The stray apples were not eaten: no point, no growth beyond the start's, none counted.
  EXPECT_EQ(g.game().field.ApplesLeft, 9);
  EXPECT_EQ(g.game().round.Score, 0);
  EXPECT_EQ(g.game().field.Segments.size(), 5u);

  h.dialogs.answers = {Answer::Cancel};  // no save
  g.OnCommand(CommandId::StopGame);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Grid, boards[0].Grid);
  h.Close();
  auto file = DecodeBoardSet(ReadBytes(h.File("standard.set")));
  ASSERT_EQ(file.boards.size(), 3u);
  EXPECT_EQ(file.boards[0]->Grid, boards[0].Grid);
}

TEST(PlayCopy, AStrayAppleMetAfterTheExitOpenedDrawsNothingOutsideThePanelRows) {
  std::vector<Board> boards = GameHarness::DefaultBoards();
  boards[0].Grid[15][29] = CellCode::Apple;  // the first move's cell
  GameHarness h(boards);
  GameWindow& g = *h.game;
  StartPlaying(h);
  ClearApples(g);
  SceneOf(g).field.ApplesLeft = -1;
  SceneOf(g).OpenExit();
  SceneOf(g).round.Level = 10;                     // a move on every tick
  const Point lastIconBefore = AppleIconCell(-1);  // the right edge's wall, (30, 9)
  ASSERT_TRUE(h.host.surface.IsFilled(CellAt(lastIconBefore.x, lastIconBefore.y), kBlack));
  h.Tick();
  ASSERT_EQ(g.game().field.Head->Y, 29);
  EXPECT_TRUE(h.host.surface.IsFilled(CellAt(lastIconBefore.x, lastIconBefore.y), kBlack));
  EXPECT_EQ(g.game().field.ApplesLeft, -1);
  EXPECT_EQ(g.game().round.Score, 0);
}

// A file's Exit codes are no way out: not in the snake's way up, nor on the exit cell itself
// before the game opened it. The snake passes over them; leaving the grid there is a crash.
TEST(PlayCopy, AnExitCodeFromTheFileIsPassedOverAndOnlyTheOpenedExitLeads) {
  std::vector<Board> boards = GameHarness::DefaultBoards();
  boards[0].Grid[15][27] = CellCode::Exit;
  boards[0].Grid[15][0] = CellCode::Exit;
  GameHarness h(boards);
  GameWindow& g = *h.game;
  StartPlaying(h);
  ClearApples(g);  // nothing to eat on the way up
  SceneOf(g).field.ApplesOnBoard = 0;
  PutAppleAt(g, 3, 3);

  ASSERT_TRUE(
      h.TickUntil([&] { return g.game().field.Head && g.game().field.Head->Y <= 25; }, 2000));
  EXPECT_FALSE(g.game().field.Ending);
  EXPECT_EQ(g.game().round.Lives, 2);
  ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Ending; }, 4000));
  EXPECT_EQ(g.game().field.HeadY, 0);
  EXPECT_EQ(g.game().round.Lives, 1) << "a life won, or none lost, for a move off the grid";
  ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Intro; }, 100));
  EXPECT_EQ(g.game().loaded.CurrentBoard->Number, 1) << "went on to the next board";
  EXPECT_EQ(g.game().round.Score, 0);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Grid, boards[0].Grid);
}

TEST(PlayCopy, EveryBoardStartsWithNoAppleOfTheBoardBefore) {
  const std::vector<Board> boards = BoardsWithStrangeCodes();
  GameHarness h(boards);
  GameWindow& g = *h.game;
  StartPlaying(h);
  // An apple still lying where board 2 has a wall, as the snake leaves by the exit.
  PutAppleAt(g, 5, 5);
  SceneOf(g).field.Ending = true;
  SceneOf(g).field.HeadCell = CellCode::Exit;
  while (g.game().field.Head) SceneOf(g).DropTail();
  ASSERT_EQ(SceneOf(g).EndingStep(), TickOutcome::BoardOver);
  g.BeginBoard();
  ASSERT_EQ(g.game().loaded.CurrentBoard->Number, 2);

  ASSERT_NE(g.game().field.Apples, nullptr);
  EXPECT_EQ(g.game().field.Apples->Next, nullptr) << "only the new board's first apple";
  EXPECT_EQ(g.game().field.ApplesOnBoard, 1);
  EXPECT_EQ(g.game().field.CodeAt(5, 5), CellCode::Wall);
  h.dialogs.answers = {Answer::Cancel};
  g.OnCommand(CommandId::StopGame);
  EXPECT_EQ(g.game().field.CodeAt(5, 5), CellCode::Wall);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Grid, boards[1].Grid);
  h.Close();
  EXPECT_EQ(DecodeBoardSet(ReadBytes(h.File("standard.set"))).boards.at(1)->Grid, boards[1].Grid);
}

}  // namespace
}  // namespace wyrm::test
