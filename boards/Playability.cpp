// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Playability.h"

#include <array>
#include <vector>

namespace wyrm {
namespace {

using CellFlags = std::array<std::array<bool, kGridSize>, kGridSize>;

std::string Cell(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

constexpr Step kNeighbours[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

bool IsEmptyAt(const BoardGrid& grid, int x, int y) {
  return InGrid(x, y) && grid[x][y] == Empty;
}

// Every Empty cell 4-connected to (x, y) through Empty cells.
CellFlags FloodFrom(const BoardGrid& grid, int x, int y) {
  CellFlags seen{};
  std::vector<std::pair<int, int>> todo{{x, y}};
  seen[x][y] = true;
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    for (Step s : kNeighbours) {
      int nx = cx + s.dx, ny = cy + s.dy;
      if (IsEmptyAt(grid, nx, ny) && !seen[nx][ny]) {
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

std::vector<GridCell> Marked(const CellFlags& flags) {
  std::vector<GridCell> cells;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (flags[x][y]) cells.push_back({x, y});
  return cells;
}

// Cells a board may hold as it is stored: the border all wall, the inside wall or empty.
PlayVerdict CheckCodes(const BoardGrid& grid) {
  std::vector<GridCell> gaps, odd;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      if (IsBorderCell(x, y) && grid[x][y] != Wall) gaps.push_back({x, y});
      if (!IsBorderCell(x, y) && grid[x][y] != Wall && grid[x][y] != Empty) odd.push_back({x, y});
    }
  if (!gaps.empty()) {
    GridCell first = gaps.front();
    return Refuse("The border wall is broken at " + Cell(first.x, first.y), std::move(gaps));
  }
  if (!odd.empty()) {
    GridCell first = odd.front();
    return Refuse("Cell " + Cell(first.x, first.y) + " holds code " +
                      std::to_string(grid[first.x][first.y]) + ", neither wall nor empty",
                  std::move(odd));
  }
  return {};
}

}  // namespace

int CountWalls(const BoardGrid& grid) {
  int walls = 0;
  for (const auto& column : grid)
    for (std::int16_t cell : column) walls += cell == Wall;
  return walls;
}

PlayVerdict CheckPlayable(const BoardGrid& grid) {
  if (PlayVerdict codes = CheckCodes(grid); !codes.playable) return codes;
  const int inX = kEntranceX, inY = kEntranceY - 1;
  const int outX = kExitX, outY = kExitY + 1;
  if (grid[inX][inY] != Empty)
    return Refuse("The cell above the entrance, (15, 29), is a wall", {{inX, inY}});
  if (grid[outX][outY] != Empty)
    return Refuse("The cell below the exit, (15, 1), is a wall", {{outX, outY}});
  std::vector<GridCell> inTheWay;
  for (int y = inY; y > kEntranceY - kFreeCellsAboveEntrance - 1; --y)
    if (grid[inX][y] != Empty) inTheWay.push_back({inX, y});
  if (!inTheWay.empty())
    return Refuse("The snake needs " + std::to_string(kFreeCellsAboveEntrance) +
                      " free cells above the entrance",
                  std::move(inTheWay));

  // Cut off, the exit's side of the board is what the player has to open up.
  CellFlags reached = FloodFrom(grid, inX, inY);
  if (!reached[outX][outY])
    return Refuse("The exit cannot be reached from the entrance",
                  Marked(FloodFrom(grid, outX, outY)));

  PlayVerdict verdict;
  CellFlags unreached{};
  int unreachedCount = 0;
  for (int x = 1; x < kGridSize - 1; ++x)
    for (int y = 1; y < kGridSize - 1; ++y) {
      if (grid[x][y] != Empty) continue;
      ++verdict.emptyCells;
      if (!reached[x][y]) unreached[x][y] = true, ++unreachedCount;
    }
  if (unreachedCount > 0)
    return Refuse(std::to_string(unreachedCount) +
                      (unreachedCount == 1 ? " cell where apples can fall cannot be reached"
                                           : " cells where apples can fall cannot be reached"),
                  Marked(unreached));
  if (verdict.emptyCells < kMinRoomCells)
    return Refuse("Only " + std::to_string(verdict.emptyCells) +
                  " cells are empty: a grown snake needs " + std::to_string(kMinRoomCells));
  verdict.deadEnds = CountDeadEnds(reached);
  return verdict;
}

}  // namespace wyrm
