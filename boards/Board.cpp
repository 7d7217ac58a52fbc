// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Board.h"

namespace wyrm {

void InitBoardGrid(BoardGrid& grid) {
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      grid[x][y] = IsBorderCell(x, y) ? CellCode::Wall : CellCode::Empty;
}

}  // namespace wyrm
