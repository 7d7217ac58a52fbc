// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boards/SetName.h"
#include "boards/Windows1252.h"
#include "game/Game.h"
#include "scores/NameField.h"

namespace wyrm {

// The running game's values in a score entry or a saved game: the name emptied, reserved byte
// 0 cleared, the level, playing time, score and lives, the board in play and the set's name.
// Only these change; the other bytes of `record` keep what they held.
template <class Record>
void BuildPendingRecord(Record& record, const Game& game) {
  record.Name[0] = '\0';
  record.Reserved[0] = 0;
  record.Level = game.round.Level;
  record.Time = game.round.GameTime;
  record.Score = game.round.Score;
  record.Lives = game.round.Lives;
  if (game.loaded.CurrentBoard) record.BoardNumber = game.loaded.CurrentBoard->Number;
  SetFieldText(record.SetName, Utf8ToWindows1252(SetNameOfPath(game.loaded.SetPath)));
}

}  // namespace wyrm
