// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "scores/ScoreRecord.h"

namespace wyrm {

// One change the player made to the top-score table, kept until it has reached the file, so
// that it can be made again to the table another program wrote meanwhile.
struct ScoreChange {
  enum class Kind {
    Enter,  // a score entered at the end of a game
    Reset,  // the top scores window's Reset: every entry but the first cleared
  };
  Kind kind = Kind::Enter;
  std::int32_t score = 0;
  ScoreRecord record{};
};

// Makes the change to `table` as the game makes it to its own.
void ApplyScoreChange(ScoreTable& table, const ScoreChange& change);

// The changes in the order they were made.
void ApplyScoreChanges(ScoreTable& table, const std::vector<ScoreChange>& changes);

}  // namespace wyrm
