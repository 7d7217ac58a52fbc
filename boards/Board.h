// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "boards/CellCode.h"

namespace wyrm {

inline constexpr int kGridSize = 31;

// 31 x 31 cells indexed [x][y], x the column and y the row, both 0 to 30 from the top left.
// Stored column by column, the layout of the set file's grid block.
using BoardGrid = std::array<std::array<CellCode, kGridSize>, kGridSize>;

constexpr bool InGrid(int x, int y) {
  return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}
constexpr bool IsBorderCell(int x, int y) {
  return x == 0 || y == 0 || x == kGridSize - 1 || y == kGridSize - 1;
}

// The snake comes in at the middle of the bottom wall and leaves by the middle of the top one.
inline constexpr int kEntranceX = 15;
inline constexpr int kEntranceY = 30;
inline constexpr int kExitX = 15;
inline constexpr int kExitY = 0;

// One cell of a grid, (x, y).
struct GridCell {
  int x = 0;
  int y = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Walls on the 120 border cells, the interior empty.
void InitBoardGrid(BoardGrid& grid);

// The numbers the game gives boards: Add Board offers one past the highest, up to the top of
// the 16-bit range. Others (0 and below) load and play, but no board the game made has one.
inline constexpr std::int16_t kLowestBoardNumber = 1;
inline constexpr std::int16_t kHighestBoardNumber = INT16_MAX;

// One playing field. The grid is copied in, so its source can be reused at once.
struct Board {
  Board(std::int16_t number, const BoardGrid& grid) : Number(number), Grid(grid) {}
  std::int16_t Number;
  BoardGrid Grid;
};

}  // namespace wyrm
