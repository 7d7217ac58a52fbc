// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace wyrm {

// Values held by grid cells. 4 is never used.
enum CellCode : std::int16_t {
  Empty = 0,
  Wall = 1,
  Apple = 2,
  Body = 3,
  Tail = 5,
  Exit = 6,
};

// Directions of travel; the value is also the sprite sheets' row (y = 16 * value).
enum Direction : std::int16_t { Up = 0, Right = 1, Down = 2, Left = 3 };

constexpr Direction TurnLeft(Direction d) {
  return static_cast<Direction>((d + 3) % 4);
}
constexpr Direction TurnRight(Direction d) {
  return static_cast<Direction>((d + 1) % 4);
}

struct Step {
  int dx;
  int dy;
};

constexpr Step StepOf(Direction d) {
  constexpr Step kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kSteps[d & 3];
}

}  // namespace wyrm
