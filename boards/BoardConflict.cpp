// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardConflict.h"

namespace wyrm {

// Looks only at the board now under the change's number, so ApplyUntilConflict, which asks before
// making each change, has the earlier changes counted in.
BoardConflict ConflictOf(const BoardSet& boards, const BoardSetChange& change) {
  const Board* there = boards.FindNumber(change.number);
  switch (change.base) {
    case BoardSetChange::Base::Any:
      return BoardConflict::None;
    case BoardSetChange::Base::Free:
      return there ? BoardConflict::AddedElsewhere : BoardConflict::None;
    case BoardSetChange::Base::Record:
      // A board deleted on both sides is what either wanted.
      if (there == nullptr)
        return change.kind == BoardSetChange::Kind::Delete ? BoardConflict::None
                                                           : BoardConflict::DeletedElsewhere;
      // The whole grid is compared with the base, not with the grid to be stored: a board that
      // already equals the new grid still conflicts when it differs from the base.
      return there->Grid == change.baseGrid ? BoardConflict::None : BoardConflict::ChangedElsewhere;
  }
  return BoardConflict::None;
}

std::optional<FoundConflict> ApplyUntilConflict(BoardSet& boards,
                                                const std::vector<BoardSetChange>& changes) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    BoardConflict kind = ConflictOf(boards, changes[i]);
    if (kind != BoardConflict::None) {
      const Board* there = boards.FindNumber(changes[i].number);
      // The offered number takes in the changes already made to the set before this one.
      return FoundConflict{i, kind, OfferedNumber(boards), there ? there->Grid : BoardGrid{}};
    }
    ApplyBoardSetChange(boards, changes[i]);
  }
  return std::nullopt;
}

// Counted in 16 bits so that a set numbered up to 255 and beyond never wraps round to a taken
// number.
std::optional<std::int16_t> OfferedNumber(const BoardSet& boards) {
  if (boards.Count() == 0) return 1;
  // The set runs in ascending order, so its last board has the highest number.
  std::int16_t highest = boards.At(boards.Count() - 1)->Number;
  // A highest of 7 gives 8; a highest of -3 gives 1.
  if (highest < kHighestBoardNumber)
    return static_cast<std::int16_t>(highest < kLowestBoardNumber ? kLowestBoardNumber
                                                                  : highest + 1);
  // Reached only when 32767 is taken, so the search can stop short of it: 1, 2 and 32767 give 3.
  for (std::int16_t n = kLowestBoardNumber; n < kHighestBoardNumber; ++n)
    if (boards.FindNumber(n) == nullptr) return n;
  return std::nullopt;
}

}  // namespace wyrm
