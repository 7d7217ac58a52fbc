// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "scores/ScoreRecord.h"

namespace wyrm {

// The operations on the ten-entry top-score table. Entries run from the best score down; a
// new entry goes after the entries with an equal score.

// Empties the shown fields of one entry (name, level, time, score, board) and byte 0 of its
// reserved bytes; its set name, its lives and the other reserved bytes stay as they are.
void ClearScoreEntry(ScoreRecord& entry);
void ClearScoreTable(ScoreTable& table);

// The table used when there is no score file: every entry cleared, entry 1 the game's own
// record ("Vok" on "Standard", 45000 points).
ScoreTable DefaultScoreTable();

// Whether some entry scores strictly less than `newScore`.
bool ScoreQualifies(const ScoreTable& table, std::int32_t newScore);

// Puts `record` before the first entry scoring less than `newScore`, moving the rest down
// (the last entry drops out); changes nothing when no entry scores less.
void InsertScore(ScoreTable& table, std::int32_t newScore, ScoreRecord record);

}  // namespace wyrm
