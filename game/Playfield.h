// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "boards/Board.h"
#include "game/GameState.h"
#include "game/PlayView.h"
#include "game/Snake.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace wyrm {

class Game;

// The playfield operations that need no game: they get the view and the field they work on.
// The snake's own moves (AddHead, DropTail) and the exit are the Game's.

// The first segment, on the entrance cell with both links null, shown there. The grid is not
// touched: the entrance keeps its wall.
void NewSnake(PlayView& view, SnakeSegments& segments, DeepPtr<SnakeSegment*>& head);

// Puts an apple on a cell that shows Empty, with column and row in 0..29, other than the
// head's; marks it, pushes its node in front of the list and counts it (ApplesOnBoard). The
// generator is reseeded from `seed` on every call. Returns false, changing nothing, when no
// such cell is free.
bool PlaceApple(PlayField& field, const TimeOfDay& seed);

// Takes the apple mark off (x, y), shows the cell as it is then unless `code` is Apple (the
// head was just drawn there), and frees the newest node at that cell. Returns whether a node
// was freed.
bool RemoveApple(PlayView& view, int x, int y, CellCode code, PlayField& field);

// PlaceApple on the current board with the game's clock, then shows the apple it placed.
bool PlaceAndDrawApple(Game& game);

// The cell one step from (x, y) in direction d.
constexpr Point StepFrom(int x, int y, Direction d) {
  return {x + StepOf(d).dx, y + StepOf(d).dy};
}

}  // namespace wyrm
