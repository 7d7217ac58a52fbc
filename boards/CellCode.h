// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace wyrm {

// The code a grid cell holds. The game knows the values named here (4 is never used); a
// board's file may bring any other 16-bit value, which the type holds as it came.
enum class CellCode : std::int16_t {
  Empty = 0,
  Wall = 1,
  Apple = 2,
  Body = 3,
  Tail = 5,
  Exit = 6,
};

// The code as a number, for a file, a text or a message.
constexpr std::int16_t CodeValue(CellCode code) {
  return static_cast<std::int16_t>(code);
}

// Whether the snake can enter a cell that shows `code`: every code but a wall and the snake's
// own (Body, Tail), odd codes from a file included. Play and the playability check both ask.
constexpr bool CanEnter(CellCode code) {
  return code != CellCode::Wall && code != CellCode::Body && code != CellCode::Tail;
}

// Directions of travel; the value is also the sprite sheets' row (y = 16 * value).
enum class Direction : std::int16_t { Up = 0, Right = 1, Down = 2, Left = 3 };

constexpr int DirectionIndex(Direction d) {
  return static_cast<int>(d) & 3;
}
constexpr Direction TurnLeft(Direction d) {
  return static_cast<Direction>((DirectionIndex(d) + 3) % 4);
}
constexpr Direction TurnRight(Direction d) {
  return static_cast<Direction>((DirectionIndex(d) + 1) % 4);
}

struct Step {
  int dx;
  int dy;
};

constexpr Step StepOf(Direction d) {
  constexpr Step kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kSteps[DirectionIndex(d)];
}

}  // namespace wyrm
