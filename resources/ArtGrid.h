// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "resources/SpriteArt.h"

// The text form of the game's pixel art: one character per pixel, looked up in one shared
// 16-colour legend, so the pictures can be read and edited as plain text.
namespace wyrm::art {

struct Ink {
  char key;
  Rgb color;
};

// Every colour the pictures may use. '.' is the white background of the sprites and '-' the
// see-through outside of the icon; 'W' is white drawn on purpose (the whites of the eyes).
inline constexpr std::array<Ink, 10> kLegend{{
    {'.', kWhite},
    {'W', kWhite},
    {'-', kIconTransparent},
    {'G', kGreen},
    {'g', kShadeGreen},
    {'K', kBlack},
    {'R', kRed},
    {'r', {160, 0, 0}},
    {'p', {255, 150, 150}},
    {'n', {112, 64, 16}},
}};

constexpr bool HasInk(char key) {
  for (const Ink& ink : kLegend)
    if (ink.key == key) return true;
  return false;
}

// True when the grid has `height` rows of `width` characters, all of them legend keys. The
// pictures assert this at compile time, so a typo in the art cannot build.
constexpr bool IsWellFormed(std::span<const std::string_view> rows, std::size_t width,
                            std::size_t height) {
  if (rows.size() != height) return false;
  for (std::string_view row : rows) {
    if (row.size() != width) return false;
    for (char c : row)
      if (!HasInk(c)) return false;
  }
  return true;
}

// The colours of a well-formed grid, row by row.
std::vector<Rgb> Decode(std::span<const std::string_view> rows);

inline constexpr int kCell = 16;
using CellText = std::array<std::string_view, kCell>;

// One 16 x 16 sprite cell. Turning and mirroring move whole pixels, so a turned cell is an
// exact copy of the drawn one, only in another orientation.
class Cell {
 public:
  explicit Cell(const CellText& text);

  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kCell + x)]; }
  // Turned clockwise by `quarterTurns` quarter turns: after one, the top edge is the right edge.
  Cell Turned(int quarterTurns) const;
  // Left and right swapped.
  Cell Mirrored() const;

 private:
  Cell() = default;
  std::array<Rgb, kCell * kCell> pixels_{};
};

// A sheet of `columns` x `rows` cells, filled with white.
class Sheet {
 public:
  Sheet(int columns, int rows);
  void Put(int column, int row, const Cell& cell);
  const std::vector<Rgb>& pixels() const { return pixels_; }

 private:
  int width_;
  std::vector<Rgb> pixels_;
};

}  // namespace wyrm::art
