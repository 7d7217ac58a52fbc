// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "boards/CellCode.h"
#include "game/DeepPtr.h"

namespace wyrm {

// One cell of the snake. The segments form a circular, doubly linked ring: Behind runs from
// the head toward the tail and on to the head again, Ahead the other way; the head's Ahead
// is the tail. A snake of one segment fresh from NewSnake has both links null; one shrunk to
// a single segment by DropTail links to itself.
struct SnakeSegment {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  Direction Dir = Direction::Up;  // direction of the move that brought it here
  DeepPtr<SnakeSegment*> Ahead = nullptr;
  DeepPtr<SnakeSegment*> Behind = nullptr;
};

// One apple on the board; Next is the next older apple. Each node owns the rest of the list.
struct AppleNode {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  DeepPtr<std::unique_ptr<AppleNode>> Next;
};

// The game's apples, newest first, and the owners of the snake's segments.
using AppleList = DeepPtr<std::unique_ptr<AppleNode>>;
using SnakeSegments = std::deque<DeepPtr<std::unique_ptr<SnakeSegment>>>;

}  // namespace wyrm
