// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/Geometry.h"

namespace wyrm {

// The screen's geometry. Every size derives from the cell size, which the window's size gives.

// The game window's layout as the last paint worked it out, the window's recorded outer size
// (menu bar included), and the outer size the layout was worked out from: the recorded one, or
// the whole window while it is full screen, which leaves the recorded size as it was.
struct ScreenLayout {
  std::int16_t CellSize = 0;
  std::int16_t PanelLeft = 0;
  std::int16_t WindowWidth = 640;
  std::int16_t WindowHeight = 480;
  std::int16_t LaidOutWidth = 640;
  std::int16_t LaidOutHeight = 480;
};

// The largest cell that fits 31 board rows plus frame and menu in the height and the board
// with its panel (42 cells) in the width; never negative, so no drawing gets a negative size.
std::int16_t ComputeCellSize(std::int16_t width, std::int16_t height);

constexpr std::int16_t PanelLeftFor(std::int16_t cellSize) {
  return static_cast<std::int16_t>(31 * cellSize + cellSize / 2);
}
constexpr std::int16_t BarLengthFor(std::int16_t cellSize) {
  return static_cast<std::int16_t>(10 * cellSize);
}

// The square of cell (column, row); panel icons are cells too.
constexpr Rect CellRect(int column, int row, int cellSize) {
  return {column * cellSize, row * cellSize, cellSize, cellSize};
}

// Apple icon n sits in rows of ten from panel row 9, half a cell left of the panel's edge.
constexpr Point AppleIconCell(int n) {
  return {31 + n % 10, 9 + n / 10};
}

// Life icon n (three cells tall) sits in rows of ten from row 12, three rows apart.
constexpr Point LifeIconOrigin(int n, int panelLeft, int cellSize) {
  return {panelLeft + (n % 10) * cellSize, (12 + 3 * (n / 10)) * cellSize};
}

}  // namespace wyrm
