// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Playability.h"

#include <array>
#include <vector>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

using CellFlags = std::array<std::array<bool, kGridSize>, kGridSize>;

std::string Cell(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

constexpr Step kNeighbours[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kAppleSpan = 30;  // apples land on columns and rows 0..29

bool CanEnterAt(const BoardGrid& grid, int x, int y) {
  return InGrid(x, y) && CanEnter(grid[x][y]);
}

// Every cell 4-connected to (x, y) through cells the snake passes over.
CellFlags FloodFrom(const BoardGrid& grid, int x, int y) {
  CellFlags seen{};
  std::vector<std::pair<int, int>> todo{{x, y}};
  seen[x][y] = true;
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    for (Step s : kNeighbours) {
      int nx = cx + s.dx, ny = cy + s.dy;
      if (CanEnterAt(grid, nx, ny) && !seen[nx][ny]) {
        seen[nx][ny] = true;
        todo.push_back({nx, ny});
      }
    }
  }
  return seen;
}

// Cells of one-wide dead ends: peel off, again and again, every cell with at most one free
// neighbour. A snake can never turn round in what is peeled, so an apple there costs a life.
int CountDeadEnds(CellFlags free) {
  auto freeNeighbours = [&](int x, int y) {
    int n = 0;
    for (Step s : kNeighbours)
      if (InGrid(x + s.dx, y + s.dy) && free[x + s.dx][y + s.dy]) ++n;
    return n;
  };
  int peeled = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 1; x < kGridSize - 1; ++x)
      for (int y = 1; y < kGridSize - 1; ++y)
        if (free[x][y] && freeNeighbours(x, y) <= 1) {
          free[x][y] = false;
          ++peeled;
          changed = true;
        }
  }
  return peeled;
}

PlayVerdict Refuse(std::string reason, std::vector<GridCell> cells = {}) {
  PlayVerdict v;
  v.playable = false;
  v.reason = std::move(reason);
  v.cells = std::move(cells);
  return v;
}

PlayVerdict Risky(PlayVerdict verdict, std::string reason, std::vector<GridCell> cells) {
  verdict.risky = true;
  verdict.reason = std::move(reason);
  verdict.cells = std::move(cells);
  return verdict;
}

std::vector<GridCell> Marked(const CellFlags& flags) {
  std::vector<GridCell> cells;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (flags[x][y]) cells.push_back({x, y});
  return cells;
}

// Holes in the border, which lead off the board: a snake that goes through them crashes.
std::vector<GridCell> BorderGaps(const BoardGrid& grid) {
  std::vector<GridCell> gaps;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (IsBorderCell(x, y) && CanEnter(grid[x][y])) gaps.push_back({x, y});
  return gaps;
}

}  // namespace

int CountWalls(const BoardGrid& grid) {
  int walls = 0;
  for (const auto& column : grid)
    for (CellCode cell : column) walls += cell == CellCode::Wall;
  return walls;
}

PlayVerdict CheckPlayable(const BoardGrid& grid) {
  const int inX = kEntranceX, inY = kEntranceY - 1;
  const int outX = kExitX, outY = kExitY + 1;
  // The first move goes straight up, and only (15, 1) leads into the exit.
  if (!CanEnter(grid[inX][inY]))
    return Refuse(Tr("The cell above the entrance, (15, 29), is a wall"), {{inX, inY}});
  if (!CanEnter(grid[outX][outY]))
    return Refuse(Tr("The cell below the exit, (15, 1), is a wall"), {{outX, outY}});

  // Cut off, the exit's side of the board is what the player has to open up.
  CellFlags reached = FloodFrom(grid, inX, inY);
  if (!reached[outX][outY])
    return Refuse(Tr("The exit cannot be reached from the entrance"),
                  Marked(FloodFrom(grid, outX, outY)));

  PlayVerdict verdict;
  CellFlags unreached{};
  int unreachedCount = 0;
  for (int x = 0; x < kAppleSpan; ++x)
    for (int y = 0; y < kAppleSpan; ++y) {
      if (grid[x][y] != CellCode::Empty) continue;
      ++verdict.emptyCells;
      if (!reached[x][y]) unreached[x][y] = true, ++unreachedCount;
    }
  if (unreachedCount > 0)
    return Refuse(
        Format(TrPlural("%1 cell where apples can fall cannot be reached",
                        "%1 cells where apples can fall cannot be reached", unreachedCount),
               unreachedCount),
        Marked(unreached));
  // Any code passed over becomes empty behind the snake, so it is room too.
  int room = 0;
  for (const auto& column : reached)
    for (bool cell : column) room += cell;
  if (room < kMinRoomCells)
    return Refuse(
        Format(Tr("Only %1 cells are empty: a grown snake needs %2"), room, kMinRoomCells));
  verdict.deadEnds = CountDeadEnds(reached);

  // The board can be finished. What follows only makes a life easy to lose.
  if (std::vector<GridCell> gaps = BorderGaps(grid); !gaps.empty()) {
    GridCell first = gaps.front();
    return Risky(verdict, Format(Tr("The border wall is broken at %1"), Cell(first.x, first.y)),
                 std::move(gaps));
  }
  std::vector<GridCell> inTheWay;
  for (int y = inY; y > kEntranceY - kFreeCellsAboveEntrance - 1; --y)
    if (!CanEnter(grid[inX][y])) inTheWay.push_back({inX, y});
  if (!inTheWay.empty())
    return Risky(
        verdict,
        Format(Tr("The snake needs %1 free cells above the entrance"), kFreeCellsAboveEntrance),
        std::move(inTheWay));
  return verdict;
}

}  // namespace wyrm
