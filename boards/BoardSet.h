// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "boards/Board.h"

namespace wyrm {

// The boards of one set in ascending Number order, no number twice. The set owns its boards;
// everyone else only points at them.
class BoardSet {
 public:
  int Count() const { return static_cast<int>(boards_.size()); }
  // A const set gives its boards to read only.
  const Board* At(int index) const { return boards_[static_cast<std::size_t>(index)].get(); }
  Board* At(int index) { return boards_[static_cast<std::size_t>(index)].get(); }
  // Index of that very board object, or -1 when it is not in the set.
  int IndexOf(const Board* board) const;
  const Board* FindNumber(std::int16_t number) const {
    int i = PlaceOf(number);
    return i < 0 ? nullptr : At(i);
  }
  Board* FindNumber(std::int16_t number) {
    int i = PlaceOf(number);
    return i < 0 ? nullptr : At(i);
  }
  // Adds the board at its place; a board whose number is present already is discarded and
  // the one in the set kept. Returns the board now in the set under that number.
  Board* AddBoardToSet(std::unique_ptr<Board> board);
  // The same as adding each board in turn, in the order given, but in one go: a whole file of
  // boards costs a sort and a merge rather than an insertion each.
  void AddBoardsToSet(std::vector<std::unique_ptr<Board>> boards);
  void Discard(Board* board);
  void DiscardAll() { boards_.clear(); }

 private:
  // The index of the board of that number, or -1 when there is none.
  int PlaceOf(std::int16_t number) const;

  std::vector<std::unique_ptr<Board>> boards_;
};

}  // namespace wyrm
