// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreChange.h"

#include "scores/ScoreTable.h"

namespace wyrm {

void ApplyScoreChange(ScoreTable& table, const ScoreChange& change) {
  switch (change.kind) {
    case ScoreChange::Kind::Enter:
      InsertScore(table, change.score, change.record);
      break;
    case ScoreChange::Kind::Reset:
      // Every byte of a cleared entry, so nothing of an old name or set is left in the file.
      for (std::size_t k = 1; k < table.size(); ++k) table[k] = ScoreRecord{};
      break;
  }
}

void ApplyScoreChanges(ScoreTable& table, const std::vector<ScoreChange>& changes) {
  for (const ScoreChange& change : changes) ApplyScoreChange(table, change);
}

}  // namespace wyrm
