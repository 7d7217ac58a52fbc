// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardSetChange.h"

#include <memory>

namespace wyrm {

Board* ApplyBoardSetChange(BoardSet& boards, const BoardSetChange& change) {
  Board* board = boards.FindNumber(change.number);
  switch (change.kind) {
    case BoardSetChange::Kind::Store:
      if (board != nullptr) {
        // Overwritten in place, so pointers to this board stay good; a Delete destroys the board
        // and leaves them dangling.
        board->Grid = change.grid;
        return board;
      }
      return boards.AddBoardToSet(std::make_unique<Board>(change.number, change.grid));
    case BoardSetChange::Kind::Delete:
      if (board != nullptr) boards.Discard(board);
      return nullptr;
  }
  return nullptr;
}

// Order matters for changes to one number: a Delete and then a Store leaves the board in the set,
// the reverse leaves none.
void ApplyBoardSetChanges(BoardSet& boards, const std::vector<BoardSetChange>& changes) {
  for (const BoardSetChange& change : changes) ApplyBoardSetChange(boards, change);
}

// With boards 2, 5 and 9, number 4 gives 5 and number 12 gives 9.
Board* NearestBoard(BoardSet& boards, std::int16_t number) {
  if (boards.Count() == 0) return nullptr;
  // The set runs in ascending order.
  for (int i = 0; i < boards.Count(); ++i)
    if (boards.At(i)->Number >= number) return boards.At(i);
  return boards.At(boards.Count() - 1);
}

}  // namespace wyrm
