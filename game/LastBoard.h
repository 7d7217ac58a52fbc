// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "boards/BoardSet.h"
#include "game/GameRecord.h"

namespace wyrm {

// The last board of a recorded game as a record of its own, starting where that board
// began, with any lives lost on it: the state the rules had there (found by playing the
// boards before it headless on a copy of `set`, which holds the game's boards), then what
// came after. A replay of it goes exactly as that stretch of the game went.
struct LastBoard {
  std::optional<GameRecord> record;
  // Why there is none: where the game left its record before its last board.
  std::string wrong;
};
LastBoard LastBoardOf(const GameRecord& record, const BoardSet& set);

}  // namespace wyrm
