// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Autopilot.h"

#include <array>
#include <limits>

namespace wyrm::bench {
namespace {

constexpr int kSide = 31;
constexpr int kUnreached = std::numeric_limits<int>::max();

struct Field {
  std::array<std::array<bool, kSide>, kSide> blocked{};
  std::array<std::array<bool, kSide>, kSide> target{};
};

bool Inside(int x, int y) {
  return x >= 0 && y >= 0 && x < kSide && y < kSide;
}

// What a move can run into, and where it wants to go. The head's own cell is not marked
// in the grid, so it is blocked here by hand.
Field ReadField(const GameWindow& game) {
  Field field;
  const BoardGrid grid = game.game().field.Shown();
  // The bar running out on this tick closes the exit before the move.
  bool exitOpen =
      game.game().field.ApplesLeft < 0 && game.game().bar.BarUsed < game.game().bar.BarLength;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      CellCode code = grid[x][y];
      field.blocked[x][y] = !CanEnter(code);
      if (code == CellCode::Exit && !exitOpen) field.blocked[x][y] = true;
      field.target[x][y] = exitOpen ? code == CellCode::Exit : code == CellCode::Apple;
    }
  field.blocked[game.game().field.Head->X][game.game().field.Head->Y] = true;
  return field;
}

struct Reach {
  int distance = kUnreached;  // moves from the start cell to the nearest target
  int room = 0;               // cells reachable from the start cell
  bool tail = false;          // the tail's cell borders them: the snake can follow itself
};

Reach Explore(const Field& field, int startX, int startY, int tailX, int tailY) {
  std::array<std::array<bool, kSide>, kSide> seen{};
  std::array<std::array<int, 2>, kSide * kSide> queue;
  std::array<int, kSide * kSide> depth;
  int head = 0, tail = 0;
  queue[tail] = {startX, startY};
  depth[tail++] = 0;
  seen[startX][startY] = true;
  Reach reach;
  while (head < tail) {
    auto [x, y] = queue[head];
    int d = depth[head++];
    if (field.target[x][y] && reach.distance == kUnreached) reach.distance = d;
    for (Direction dir : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
      Step step = StepOf(dir);
      int nx = x + step.dx, ny = y + step.dy;
      if (nx == tailX && ny == tailY) reach.tail = true;
      if (!Inside(nx, ny) || seen[nx][ny] || field.blocked[nx][ny]) continue;
      seen[nx][ny] = true;
      queue[tail] = {nx, ny};
      depth[tail++] = d + 1;
    }
  }
  reach.room = tail;
  return reach;
}

}  // namespace

bool InPlay(const GameWindow& game) {
  return game.game().round.InGame && !game.game().field.Intro && !game.game().field.Ending &&
         game.game().field.Head && game.game().loaded.CurrentBoard;
}

Turn ChooseTurn(const GameWindow& game) {
  if (!InPlay(game)) return Turn::None;
  Field field = ReadField(game);
  int length = static_cast<int>(game.game().field.Segments.size()) + game.game().field.Growth;
  // The head's Ahead is the tail; a snake fresh from the entrance has no links yet.
  const SnakeSegment* tail =
      game.game().field.Head->Ahead ? game.game().field.Head->Ahead : game.game().field.Head;

  struct Option {
    Turn turn;
    Direction dir;
  };
  const Option options[] = {{Turn::None, game.game().field.Direction},
                            {Turn::Left, TurnLeft(game.game().field.Direction)},
                            {Turn::Right, TurnRight(game.game().field.Direction)}};
  Turn best = Turn::None;
  bool bestSafe = false;
  Reach bestReach;
  bool any = false;
  for (const Option& option : options) {
    Step step = StepOf(option.dir);
    int x = game.game().field.Head->X + step.dx, y = game.game().field.Head->Y + step.dy;
    if (!Inside(x, y) || field.blocked[x][y]) continue;
    // The open exit ends the board: no room is needed behind it.
    if (field.target[x][y] && game.game().field.CodeAt(x, y) == CellCode::Exit) return option.turn;
    Reach reach = Explore(field, x, y, tail->X, tail->Y);
    bool safe = reach.room > length || (reach.tail && game.game().field.Growth == 0);
    bool better = !any || (safe && !bestSafe) ||
                  (safe == bestSafe &&
                   (safe ? reach.distance < bestReach.distance : reach.room > bestReach.room));
    if (better) {
      best = option.turn;
      bestSafe = safe;
      bestReach = reach;
      any = true;
    }
  }
  return best;
}

}  // namespace wyrm::bench
