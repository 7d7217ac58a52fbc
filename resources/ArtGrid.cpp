// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ArtGrid.h"

namespace wyrm::art {
namespace {

Rgb ColorOf(char key) {
  for (const Ink& ink : kLegend)
    if (ink.key == key) return ink.color;
  return kWhite;  // unreachable for grids checked with IsWellFormed
}

}  // namespace

std::vector<Rgb> Decode(std::span<const std::string_view> rows) {
  std::vector<Rgb> pixels;
  for (std::string_view row : rows)
    for (char c : row) pixels.push_back(ColorOf(c));
  return pixels;
}

// The text must hold 16 rows of 16 keys, as the loop reads 256 decoded pixels without checking how
// many there are.
Cell::Cell(const CellText& text) {
  std::vector<Rgb> decoded = Decode(text);
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = decoded[i];
}

Cell Cell::Turned(int quarterTurns) const {
  Cell turned = *this;
  // The double remainder brings any count into 0 to 3, negative ones too: -1 gives -1 + 4 = 3, so
  // one turn back is three clockwise.
  for (int t = 0; t < (quarterTurns % 4 + 4) % 4; ++t) {
    // Built apart from the source, since writing in place would overwrite pixels not yet read.
    Cell next;
    // A clockwise quarter turn: the pixel at (x, y) moves to (15 - y, x).
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        next.pixels_[static_cast<std::size_t>(x * kCell + (kCell - 1 - y))] = turned.At(x, y);
    turned = next;
  }
  return turned;
}

Cell Cell::Mirrored() const {
  Cell mirrored;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      mirrored.pixels_[static_cast<std::size_t>(y * kCell + (kCell - 1 - x))] = At(x, y);
  return mirrored;
}

Sheet::Sheet(int columns, int rows)
    : width_(columns * kCell),
      pixels_(static_cast<std::size_t>(columns * rows * kCell * kCell), kWhite) {}

// The column and row count cells from 0 and must lie inside the sheet; nothing checks them. In a
// sheet 3 columns wide, column 1, row 2 starts at pixel 32 * 48 + 16 = 1552.
void Sheet::Put(int column, int row, const Cell& cell) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      pixels_[static_cast<std::size_t>((row * kCell + y) * width_ + column * kCell + x)] =
          cell.At(x, y);
}

}  // namespace wyrm::art
