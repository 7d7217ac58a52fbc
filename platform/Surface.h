// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Font.h"
#include "platform/Geometry.h"

namespace wyrm {

// The four sprite sheets the game draws from, found by name in the resources.
enum class SpriteSheet : std::uint8_t { Head, Body, Tail, Apple };

// A long-lived drawing surface: the game window's client area, or an owned window's.
// Everything drawn shows at once; nothing is buffered until a later paint.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual void FillRect(Rect rect, Rgb color) = 0;

  // Copies the 16 x 16 cell at `source` of a sheet, scaled nearest-neighbour onto `target`.
  virtual void StretchSprite(SpriteSheet sheet, Point source, Rect target) = 0;

  // Makes a new font from `font` the surface's text font, replacing (and releasing) the last.
  virtual void SelectFont(const FontDescription& font) = 0;

  // Fills `opaque` white, then writes black text in the selected font with its top-left at `at`.
  virtual void DrawOpaqueText(Point at, std::string_view text, Rect opaque) = 0;

  // Writes text with no background in the selected font (the surface's default until one is
  // selected), horizontally centred on at.x with its top at at.y.
  virtual void DrawCenteredText(Point at, std::string_view text, Rgb color) = 0;
};

}  // namespace wyrm
