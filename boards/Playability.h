// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "boards/Board.h"

namespace wyrm {

// Whether a snake can play a board through: start on the entrance (15, 30), eat every apple
// the game may place and leave by the exit (15, 0). It goes where play lets it: every cell
// but a wall and the snake's own codes (Body, Tail) is passed over (CanEnter), odd codes from a
// file included. Apples land on any Empty cell with x and y in 0..29, so every such cell must be
// reachable from the entrance, and there must be room for the grown snake. A board that
// keeps these rules but makes a life easy to lose (a wall a few cells above the entrance, a
// hole in the border) is risky, not unplayable. The one judge of boards: the board editor
// asks it before storing a board, wyrmset reports it, and the shipped set's test holds every
// board to it.
struct PlayVerdict {
  bool playable = true;         // the board can be finished
  bool risky = false;           // it can, but a rule of the risky kind is broken
  std::string reason;           // the first rule broken, one line; empty when neither
  std::vector<GridCell> cells;  // the cells that break it (none for too little room)
  int emptyCells = 0;           // Empty cells an apple can land on
  int deadEnds = 0;  // of those, cells of one-wide dead ends: a snake that goes in must crash
};

// A snake grows to 45 segments on a board; apples and room to turn need some more.
inline constexpr int kMinRoomCells = 60;

// The snake starts moving up as soon as the countdown ends, one cell a tick at level 10, and
// cannot be turned before: a wall this close above the entrance crashes it unless the player
// turns at once.
inline constexpr int kFreeCellsAboveEntrance = 7;

PlayVerdict CheckPlayable(const BoardGrid& grid);

// Walls on the whole grid, entrance and exit included.
int CountWalls(const BoardGrid& grid);

}  // namespace wyrm
