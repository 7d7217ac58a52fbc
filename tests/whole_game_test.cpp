// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "game/Playfield.h"
#include "platform/Keys.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Plays a whole game through the real window, tick by tick, with a simple automatic player at the
// keys. Before a tick on which the snake is due to move, the player looks at the shown grid,
// flood-fills the cells ahead and to either side, and presses a turn key or nothing. After each
// tick the test checks the invariants and counts exits, crashes and apples from changes in the
// game's state. Steering stops after three exits, so the snake then runs straight until the lives
// are gone and the totals can be checked.
bool Passable(CellCode code) {
  return code == CellCode::Empty || code == CellCode::Apple || code == CellCode::Exit;
}

// Cells reachable from `from` over passable cells, counting no further than `enough`.
int RoomFrom(const BoardGrid& grid, Point from, int enough) {
  std::array<std::array<bool, kGridSize>, kGridSize> seen{};
  std::vector<Point> stack{from};
  // Cells are marked when pushed, not when popped, so none is stacked or counted twice. The
  // starting cell counts too, and the caller must have checked that it is in the grid.
  seen[from.x][from.y] = true;
  int room = 0;
  while (!stack.empty() && room < enough) {
    Point p = stack.back();
    stack.pop_back();
    ++room;
    for (Direction d : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
      Point q = StepFrom(p.x, p.y, d);
      if (InGrid(q.x, q.y) && !seen[q.x][q.y] && Passable(grid[q.x][q.y])) {
        seen[q.x][q.y] = true;
        stack.push_back(q);
      }
    }
  }
  return room;
}

// A plain player: heads for the newest apple (or the open exit), never turns into a cell it
// cannot pass, and avoids pockets too small for its length. Returns the key to press, or
// nothing to go straight on.
std::optional<Key> ChooseKey(const GameWindow& g) {
  const BoardGrid grid = g.game().field.Shown();
  Point target = g.game().field.Apples
                     ? Point{g.game().field.Apples->X, g.game().field.Apples->Y}
                     : (g.game().field.ApplesLeft < 0 ? Point{15, 0} : Point{15, 15});
  // Growth still owed counts as length, since the snake will soon need that room as well.
  int length = static_cast<int>(g.game().field.Segments.size()) + g.game().field.Growth;
  struct Option {
    std::optional<Key> key;
    Direction dir;
  };
  const Option options[] = {{std::nullopt, g.game().field.Direction},
                            {Key::Left, TurnLeft(g.game().field.Direction)},
                            {Key::Right, TurnRight(g.game().field.Direction)}};
  std::optional<Key> bestKey;
  int bestRoomy = -1, bestDistance = 1 << 20, bestRoom = -1;
  for (const Option& o : options) {
    Point to = StepFrom(g.game().field.Head->X, g.game().field.Head->Y, o.dir);
    if (!InGrid(to.x, to.y) || !Passable(grid[to.x][to.y])) continue;
    // Counting stops at length + 1, enough to tell whether the snake fits: for length 5, a result
    // of 6 is roomy and 5 or less is a pocket.
    int room = RoomFrom(grid, to, length + 1);
    int roomy = room > length ? 1 : 0;
    int distance = std::abs(to.x - target.x) + std::abs(to.y - target.y);
    // A roomy cell beats any pocket. Between roomy cells the nearer to the target wins, between
    // pockets the larger. Ties keep the earlier option, so going straight is preferred.
    if (roomy > bestRoomy ||
        (roomy == bestRoomy && (roomy ? distance < bestDistance : room > bestRoom))) {
      bestKey = o.key, bestRoomy = roomy, bestDistance = distance, bestRoom = room;
    }
  }
  return bestKey;
}

std::vector<Board> ThreeBoards() {
  BoardGrid two = OpenField();
  for (int x = 5; x <= 25; ++x) two[x][15] = CellCode::Wall;
  BoardGrid three = OpenField();
  // i runs 4, 8, ... 24, giving two broken diagonals of single walls with gaps to slip through.
  for (int i = 4; i <= 26; i += 4) three[i][i] = three[30 - i][i] = CellCode::Wall;
  return {Board(1, OpenField()), Board(2, two), Board(3, three)};
}

TEST(WholeGame, PlayedFromNewGameToTheLastLifeKeepsEveryInvariantOnEveryTick) {
  const std::vector<Board> boards = ThreeBoards();
  GameHarness h(boards);
  LoadBoards(h, boards);
  GameWindow& g = *h.game;
  std::map<int, BoardGrid> original;
  for (const Board& b : boards) original[b.Number] = b.Grid;
  // No score of this game can enter the table, so the end asks for no name.
  ScoreTable table = g.scores().Table();
  for (ScoreRecord& entry : table) entry.Score = 2000000000;
  GiveScoreTable(g, table);

  ChooseLevel(g, 8);
  g.OnCommand(CommandId::NewGame);
  ASSERT_TRUE(g.game().round.InGame);

  int exits = 0, crashes = 0, eaten = 0, ticks = 0;
  std::int16_t lives = g.game().round.Lives;
  while (g.game().round.InGame && ticks < 200000) {
    // At level 8 the threshold is 3, so a key is chosen only before every third tick, from the
    // grid that move will meet.
    bool movesNext = !g.game().field.Intro && !g.game().field.Ending && g.game().field.Head &&
                     g.game().field.MoveTicks + 1 >= 11 - g.game().round.Level;
    // Play well until the three boards are won, then just run straight until the game is lost.
    if (movesNext && exits < 3 && ticks < 40000) {
      if (std::optional<Key> key = ChooseKey(g)) g.OnKeyDown(*key, false);
    }
    std::int16_t applesLeft = g.game().field.ApplesLeft;
    bool ending = g.game().field.Ending;

    h.Tick();
    ++ticks;
    ASSERT_TRUE(GameInvariantsHold(g)) << "tick " << ticks;
    if (g.game().loaded.CurrentBoard) {
      ASSERT_TRUE(BoardHoldsOnlyItsPieces(g, original[g.game().loaded.CurrentBoard->Number]))
          << "tick " << ticks;
    }
    // Only the tick on which Ending turns true counts, and a life gained on it marks an exit
    // rather than a crash.
    if (!ending && g.game().field.Ending) (g.game().round.Lives > lives ? exits : crashes)++;
    if (g.game().field.ApplesLeft == applesLeft - 1) ++eaten;
    lives = g.game().round.Lives;
  }

  EXPECT_FALSE(g.game().round.InGame) << "the game was not lost in " << ticks << " ticks";
  // Two in reserve plus three won, less six crashes, gives -1.
  EXPECT_EQ(g.game().round.Lives, -1);
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(g.game().round.Level, 9)
      << "the third exit wrapped to the first board one level faster";
  EXPECT_EQ(crashes, exits + 3) << "two lives in reserve, one won per exit, and the last";
  EXPECT_GE(eaten, 10);
  EXPECT_EQ(g.game().field.Head, nullptr);
  EXPECT_EQ(g.game().field.Apples, nullptr);
  EXPECT_FALSE(h.host.TimerRunning());
  for (int i = 0; i < g.game().loaded.Boards.Count(); ++i)
    EXPECT_EQ(g.game().loaded.Boards.At(i)->Grid, original[g.game().loaded.Boards.At(i)->Number])
        << "board " << g.game().loaded.Boards.At(i)->Number << " keeps a mark of the game";
}

}  // namespace
}  // namespace wyrm::test
