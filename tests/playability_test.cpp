// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Playability.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

void WallRow(BoardGrid& g, int y, int x0, int x1) {
  for (int x = x0; x <= x1; ++x) g[x][y] = CellCode::Wall;
}

enum class Verdict { Playable, Risky, Unfinishable };

// Each rule, broken alone on an open field: the verdict, the one-line reason and the cells
// that break it.
TEST(Playability, EachBrokenRuleIsNamedWithTheCellsThatBreakIt) {
  struct Case {
    const char* name;
    std::function<void(BoardGrid&)> change;
    Verdict verdict;
    std::string reason;  // empty when the board is playable and safe
    std::size_t cells;
    GridCell first;  // of the cells, column by column
  };
  const Case cases[] = {
      {"open field", [](BoardGrid&) {}, Verdict::Playable, "", 0, {}},
      {"gaps in the left wall: a way off the board, a crash",
       [](BoardGrid& g) { g[0][5] = g[0][9] = CellCode::Empty; },
       Verdict::Risky,
       "The border wall is broken at (0, 5)",
       2,
       {0, 5}},
      {"exit left open",
       [](BoardGrid& g) { g[15][0] = CellCode::Exit; },
       Verdict::Risky,
       "The border wall is broken at (15, 0)",
       1,
       {15, 0}},
      {"snake codes left on the board stop the snake as walls do",
       [](BoardGrid& g) { g[7][7] = CellCode::Body, g[8][7] = CellCode::Tail; },
       Verdict::Playable,
       "",
       0,
       {}},
      {"entrance walled up",
       [](BoardGrid& g) { g[15][29] = CellCode::Wall; },
       Verdict::Unfinishable,
       "The cell above the entrance, (15, 29), is a wall",
       1,
       {15, 29}},
      {"entrance closed by a snake code",
       [](BoardGrid& g) { g[15][29] = CellCode::Tail; },
       Verdict::Unfinishable,
       "The cell above the entrance, (15, 29), is a wall",
       1,
       {15, 29}},
      {"exit walled up",
       [](BoardGrid& g) { g[15][1] = CellCode::Wall; },
       Verdict::Unfinishable,
       "The cell below the exit, (15, 1), is a wall",
       1,
       {15, 1}},
      {"walls close above the entrance, which a quick turn survives, and one just far enough",
       [](BoardGrid& g) { g[15][25] = g[15][23] = g[15][22] = CellCode::Wall; },
       Verdict::Risky,
       "The snake needs 7 free cells above the entrance",
       2,
       {15, 25}},
      {"wall right across: the exit's side is marked",
       [](BoardGrid& g) { WallRow(g, 15, 1, 29); },
       Verdict::Unfinishable,
       "The exit cannot be reached from the entrance",
       14 * 29,
       {1, 1}},
      {"closed room in a corner",
       [](BoardGrid& g) {
         WallRow(g, 4, 1, 4);
         for (int y = 1; y < 4; ++y) g[4][y] = CellCode::Wall;
       },
       Verdict::Unfinishable,
       "9 cells where apples can fall cannot be reached",
       9,
       {1, 1}},
      {"one walled-in cell",
       [](BoardGrid& g) { g[2][3] = g[4][3] = g[3][2] = g[3][4] = CellCode::Wall; },
       Verdict::Unfinishable,
       "1 cell where apples can fall cannot be reached",
       1,
       {3, 3}},
      {"one narrow corridor",
       [](BoardGrid& g) {
         for (int x = 1; x < 30; ++x)
           for (int y = 1; y < 30; ++y) g[x][y] = x == 15 ? CellCode::Empty : CellCode::Wall;
       },
       Verdict::Unfinishable,
       "Only 29 cells are empty: a grown snake needs 60",
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardGrid grid = OpenField();
    c.change(grid);
    PlayVerdict v = CheckPlayable(grid);
    EXPECT_EQ(v.playable, c.verdict != Verdict::Unfinishable);
    EXPECT_EQ(v.risky, c.verdict == Verdict::Risky);
    EXPECT_EQ(v.reason, c.reason);
    ASSERT_EQ(v.cells.size(), c.cells);
    if (c.cells > 0) {
      EXPECT_EQ(v.cells.front(), c.first);
    }
  }
}

// The one judge of entry, which play and this check share: a wall and the snake's own codes
// stop a snake, every other code (the game's, or any a file brings) is entered.
TEST(CanEnter, StopsAtAWallAndTheSnakesOwnCodesAndLetsEveryOtherCodeIn) {
  const std::pair<CellCode, bool> cases[] = {
      {CellCode::Empty, true},  {CellCode::Wall, false}, {CellCode::Apple, true},
      {CellCode::Body, false},  {CellCode{4}, true},     {CellCode::Tail, false},
      {CellCode::Exit, true},   {CellCode{7}, true},     {CellCode{-1}, true},
      {CellCode{-32768}, true}, {CellCode{32767}, true},
  };
  for (auto [code, enters] : cases) EXPECT_EQ(CanEnter(code), enters) << CodeValue(code);
}

// Play passes over every code but a wall and the snake's own: the check goes the same way,
// so odd codes from a file never make a board unfinishable, and are room to move in.
TEST(Playability, CodesThatPlayPassesOverArePassableEverywhere) {
  const CellCode passedOver[] = {CellCode{7}, CellCode{-5}, CellCode{4}, CellCode::Apple,
                                 CellCode::Exit};
  for (CellCode code : passedOver) {
    SCOPED_TRACE("code " + std::to_string(CodeValue(code)));
    BoardGrid grid = OpenField();
    // The one way through a wall across, the cells above the entrance and below the exit.
    WallRow(grid, 15, 1, 29);
    grid[10][15] = code;
    grid[15][29] = grid[15][28] = grid[15][1] = code;
    PlayVerdict v = CheckPlayable(grid);
    EXPECT_TRUE(v.playable) << v.reason;
    EXPECT_FALSE(v.risky) << v.reason;
    // Not cells an apple can fall on.
    EXPECT_EQ(v.emptyCells, 28 * 29 - 3);
  }
  // A snake code in that gap closes it, as a wall would.
  BoardGrid grid = OpenField();
  WallRow(grid, 15, 1, 29);
  grid[10][15] = CellCode::Body;
  EXPECT_FALSE(CheckPlayable(grid).playable);
}

TEST(Playability, OneWideDeadEndsAreCountedButTwoWideOnesAreNot) {
  BoardGrid grid = OpenField();
  // A pocket one cell wide and three deep from the top wall at x = 5.
  for (int y = 1; y <= 3; ++y) grid[4][y] = grid[6][y] = CellCode::Wall;
  // A pocket two cells wide at x = 20..21: a snake can turn round in it.
  for (int y = 1; y <= 3; ++y) grid[19][y] = grid[22][y] = CellCode::Wall;

  PlayVerdict v = CheckPlayable(grid);

  EXPECT_TRUE(v.playable) << v.reason;
  EXPECT_EQ(v.deadEnds, 3);
  EXPECT_EQ(v.emptyCells, 29 * 29 - 12);
}

TEST(Playability, CountsWallsOnTheWholeGrid) {
  BoardGrid grid = OpenField();
  grid[9][9] = CellCode::Wall;
  grid[10][10] = CellCode::Apple;
  EXPECT_EQ(CountWalls(grid), 121);
}

}  // namespace
}  // namespace wyrm::test
