// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "boards/BoardSet.h"

namespace wyrm {

// One change the player made to a set, kept until it has reached the set's file, so that it
// can be made again to the set another program wrote meanwhile.
struct BoardSetChange {
  enum class Kind {
    Store,   // the editor's Save: board `number` becomes `grid`, added when it is new
    Delete,  // Delete Board: board `number` goes
  };
  // What the change was made from: board `number` as the game last knew it from the file.
  // Another program that has changed that board since is in conflict with the change.
  enum class Base {
    Any,     // made to whatever the file holds there
    Free,    // the number was free (Add Board, a new set's first board)
    Record,  // the board held `baseGrid` (Modify Board, Delete Board)
  };
  Kind kind = Kind::Store;
  std::int16_t number = 0;
  BoardGrid grid{};
  Base base = Base::Any;
  BoardGrid baseGrid{};
};

// Makes the change to `boards` as the game makes it to its own set; deleting a board the set
// does not hold changes nothing. Returns the board stored, or null.
Board* ApplyBoardSetChange(BoardSet& boards, const BoardSetChange& change);

// The changes in the order they were made.
void ApplyBoardSetChanges(BoardSet& boards, const std::vector<BoardSetChange>& changes);

// The board of `boards` that stands for board `number` once a set has been read again: that
// board where it still exists, otherwise the next higher one, otherwise the last; null for an
// empty set.
Board* NearestBoard(BoardSet& boards, std::int16_t number);

}  // namespace wyrm
