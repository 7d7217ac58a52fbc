#include "boards/Playability.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

void WallRow(BoardGrid& g, int y, int x0, int x1) {
  for (int x = x0; x <= x1; ++x) g[x][y] = Wall;
}

TEST(Playability, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::function<void(BoardGrid&)> change;
    std::string reasonStart;  // empty when the board is playable
  };
  const Case cases[] = {
      {"open field", [](BoardGrid&) {}, ""},
      {"gap in the left wall", [](BoardGrid& g) { g[0][5] = Empty; },
       "the border wall is broken at (0, 5)"},
      {"exit left open", [](BoardGrid& g) { g[15][0] = Exit; },
       "the border wall is broken at (15, 0)"},
      {"snake left on the board", [](BoardGrid& g) { g[7][7] = Body; },
       "cell (7, 7) holds code 3, neither wall nor empty"},
      {"entrance walled up", [](BoardGrid& g) { g[15][29] = Wall; },
       "the cell above the entrance, (15, 29), is a wall"},
      {"exit walled up", [](BoardGrid& g) { g[15][1] = Wall; },
       "the cell below the exit, (15, 1), is a wall"},
      {"wall right across", [](BoardGrid& g) { WallRow(g, 15, 1, 29); },
       "no path of empty cells leads from entrance to exit"},
      {"closed room in a corner",
       [](BoardGrid& g) {
         WallRow(g, 4, 1, 4);
         for (int y = 1; y < 4; ++y) g[4][y] = Wall;
       },
       "9 empty cells, such as (1, 1), cannot be reached from the entrance"},
      {"one narrow corridor",
       [](BoardGrid& g) {
         for (int x = 1; x < 30; ++x)
           for (int y = 1; y < 30; ++y) g[x][y] = x == 15 ? Empty : Wall;
       },
       "only 29 empty cells: a grown snake needs at least 60"},
  };
  for (const Case& c : cases) {
    BoardGrid grid = OpenField();
    c.change(grid);
    PlayVerdict v = CheckPlayable(grid);
    EXPECT_EQ(v.playable, c.reasonStart.empty()) << c.name;
    EXPECT_EQ(v.reason.substr(0, c.reasonStart.size()), c.reasonStart) << c.name;
  }
}

TEST(Playability, OneWideDeadEndsAreCountedButTwoWideOnesAreNot) {
  BoardGrid grid = OpenField();
  // A pocket one cell wide and three deep from the top wall at x = 5.
  for (int y = 1; y <= 3; ++y) grid[4][y] = grid[6][y] = Wall;
  // A pocket two cells wide at x = 20..21: a snake can turn round in it.
  for (int y = 1; y <= 3; ++y) grid[19][y] = grid[22][y] = Wall;

  PlayVerdict v = CheckPlayable(grid);

  EXPECT_TRUE(v.playable) << v.reason;
  EXPECT_EQ(v.deadEnds, 3);
  EXPECT_EQ(v.emptyCells, 29 * 29 - 12);
}

TEST(Playability, CountsWallsOnTheWholeGrid) {
  BoardGrid grid = OpenField();
  grid[9][9] = Wall;
  grid[10][10] = Apple;
  EXPECT_EQ(CountWalls(grid), 121);
}

}  // namespace
}  // namespace wyrm::test
