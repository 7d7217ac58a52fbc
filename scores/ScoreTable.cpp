// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreTable.h"

#include <algorithm>

namespace wyrm {
namespace {

// The first entry scoring strictly less than `newScore`, or the end.
ScoreTable::const_iterator FirstBelow(const ScoreTable& table, std::int32_t newScore) {
  // Relies on the table running from highest to lowest score. An equal score does not match, so a
  // tie goes below the older entry.
  return std::find_if(table.begin(), table.end(),
                      [newScore](const ScoreRecord& entry) { return entry.Score < newScore; });
}

}  // namespace

void ClearScoreEntry(ScoreRecord& entry) {
  // One NUL at the front is enough for FieldText to give an empty name; the bytes after it stay.
  entry.Name[0] = '\0';
  entry.Level = 0;
  entry.Time = 0;
  entry.Score = 0;
  entry.Reserved[0] = 0;
  entry.BoardNumber = 0;
}

void ClearScoreTable(ScoreTable& table) {
  for (ScoreRecord& entry : table) ClearScoreEntry(entry);
}

ScoreTable DefaultScoreTable() {
  ScoreTable table{};
  ClearScoreTable(table);
  ScoreRecord& best = table[0];
  SetFieldText(best.Name, "Vok");
  SetFieldText(best.SetName, "Standard");
  best.Level = 9;
  best.Time = 1200;
  best.Score = 45000;
  best.BoardNumber = 25;
  best.Lives = 3;
  return table;
}

// A score of 0 does not qualify against the default table, while 1 does.
bool ScoreQualifies(const ScoreTable& table, std::int32_t newScore) {
  return FirstBelow(table, newScore) != table.end();
}

// The place comes from newScore alone, so record.Score must equal it to keep the table sorted.
void InsertScore(ScoreTable& table, std::int32_t newScore, ScoreRecord record) {
  auto place = table.begin() + (FirstBelow(table, newScore) - table.cbegin());
  if (place == table.end()) return;
  // Moving from the back keeps entries from being overwritten early: for place [7], [8] goes to
  // [9], then [7] to [8], and the old [9] drops out.
  std::move_backward(place, table.end() - 1, table.end());
  *place = record;
}

}  // namespace wyrm
