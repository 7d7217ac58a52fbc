// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "boards/CellCode.h"
#include "platform/Geometry.h"

namespace wyrm {

// Which picture of the sprite sheets shows a piece of the snake.

// Body sheet column at the old head's cell, by how the new head turned from it:
// (new Dir - old Dir) mod 4. A reversal uses the right-turn bend.
inline constexpr int kBodyColumnByTurn[4] = {
    0,   // straight
    32,  // right turn
    32,  // reversal
    16,  // left turn
};

// The sheets' row of the pictures facing `d`.
constexpr int SpriteRow(Direction d) {
  return 16 * DirectionIndex(d);
}

// The body sprite for the bend at the old head. The row is always the new head's
// direction: when going straight it is the old one too.
constexpr Point BodySprite(Direction oldDir, Direction newDir) {
  return {kBodyColumnByTurn[(DirectionIndex(newDir) - DirectionIndex(oldDir) + 4) & 3],
          SpriteRow(newDir)};
}

// Head and tail sheets animate with the game clock: column 0 on odd seconds, 16 on even.
constexpr int FrameColumn(std::int32_t gameTime) {
  return gameTime % 2 != 0 ? 0 : 16;
}

}  // namespace wyrm
