// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace wyrm {

// Decoded pixel art of the game's pictures, row by row, width * height pixels. The art itself
// is kept as readable text grids in SpriteArt.cpp and IconArt.cpp.
struct PixelArt {
  int width = 0;
  int height = 0;
  std::span<const Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// "Head" 32 x 64, "Body" 48 x 64, "Tail" 32 x 64, "Apple" 16 x 16.
PixelArt SheetArt(SpriteSheet sheet);

// "WyrmPath_Icon", 32 x 32. Pixels equal to kIconTransparent are see-through.
PixelArt IconArt();
// The icon drawn for `side` pixels: a picture of its own at 16, 22, 24 and 48, else the
// 32 x 32 one, which only whole multiples show sharp.
PixelArt IconArtFor(int side);
inline constexpr Rgb kIconTransparent{255, 0, 255};

}  // namespace wyrm
