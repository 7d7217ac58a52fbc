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

PlayVerdict Refuse(std::string reason) {
  PlayVerdict v;
  v.playable = false;
  v.reason = std::move(reason);
  return v;
}

}  // namespace

int CountWalls(const BoardGrid& grid) {
  int walls = 0;
  for (const auto& column : grid)
    for (std::int16_t cell : column) walls += cell == Wall;
  return walls;
}

PlayVerdict CheckPlayable(const BoardGrid& grid) {
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      if (IsBorderCell(x, y) && grid[x][y] != Wall)
        return Refuse("the border wall is broken at " + Cell(x, y));
      if (!IsBorderCell(x, y) && grid[x][y] != Wall && grid[x][y] != Empty)
        return Refuse("cell " + Cell(x, y) + " holds code " + std::to_string(grid[x][y]) +
                      ", neither wall nor empty");
    }
  const int inX = kEntranceX, inY = kEntranceY - 1;
  const int outX = kExitX, outY = kExitY + 1;
  if (grid[inX][inY] != Empty) return Refuse("the cell above the entrance, (15, 29), is a wall");
  if (grid[outX][outY] != Empty) return Refuse("the cell below the exit, (15, 1), is a wall");

  CellFlags reached = FloodFrom(grid, inX, inY);
  if (!reached[outX][outY]) return Refuse("no path of empty cells leads from entrance to exit");

  PlayVerdict verdict;
  int unreached = 0;
  std::string firstUnreached;
  for (int x = 1; x < kGridSize - 1; ++x)
    for (int y = 1; y < kGridSize - 1; ++y) {
      if (grid[x][y] != Empty) continue;
      ++verdict.emptyCells;
      if (!reached[x][y] && unreached++ == 0) firstUnreached = Cell(x, y);
    }
  if (unreached > 0)
    return Refuse(std::to_string(unreached) + " empty cells, such as " + firstUnreached +
                  ", cannot be reached from the entrance: an apple there could never be eaten");
  if (verdict.emptyCells < kMinRoomCells)
    return Refuse("only " + std::to_string(verdict.emptyCells) +
                  " empty cells: a grown snake needs at least " + std::to_string(kMinRoomCells));
  verdict.deadEnds = CountDeadEnds(reached);
  return verdict;
}

}  // namespace wyrm
