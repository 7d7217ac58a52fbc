// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "boards/BoardSet.h"
#include "boards/BoardSetChange.h"

namespace wyrm {

// How the board a change is made to stands in a set another program wrote, against the
// change's base: the same (no conflict), or added, changed or deleted there meanwhile.
enum class BoardConflict { None, AddedElsewhere, ChangedElsewhere, DeletedElsewhere };

BoardConflict ConflictOf(const BoardSet& boards, const BoardSetChange& change);

// The first of the player's changes that conflicts with the set as another program left it.
struct FoundConflict {
  std::size_t index = 0;  // into the changes
  BoardConflict kind = BoardConflict::None;
  // The number a board stored anew would get in that set; none when every number is taken.
  std::optional<std::int16_t> freeNumber;
  BoardGrid theirs{};  // what that set holds under the number, where it holds a board
};

// Makes the changes to `boards` in order, up to the first that conflicts, which is not made
// and is returned.
std::optional<FoundConflict> ApplyUntilConflict(BoardSet& boards,
                                                const std::vector<BoardSetChange>& changes);

// The number Add Board offers: one past the highest, or the lowest free one past the top of
// the range; none when every number is taken.
std::optional<std::int16_t> OfferedNumber(const BoardSet& boards);

}  // namespace wyrm
