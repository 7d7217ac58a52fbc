// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TopScoreEntry.h"

#include "boards/SetName.h"
#include "boards/Windows1252.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"

namespace wyrm {

void BuildPendingRecord(ScoreRecord& record, const Game& game) {
  record.Name[0] = '\0';
  record.Reserved[0] = 0;
  record.Level = game.round.Level;
  record.Time = game.round.GameTime;
  record.Score = game.round.Score;
  record.Lives = game.round.Lives;
  if (game.loaded.CurrentBoard) record.BoardNumber = game.loaded.CurrentBoard->Number;
  SetFieldText(record.SetName, Utf8ToWindows1252(SetNameOfPath(game.loaded.SetPath)));
}

void EnterTopScore(const Game& game, Dialogs& dialogs, ScoreBook& book, ScoreWindows& windows) {
  if (!ScoreQualifies(book.Table(), game.round.Score)) return;

  ScoreRecord entry;
  BuildPendingRecord(entry, game);
  // Cancel still makes the entry, with an empty name.
  if (auto name = dialogs.InputText(text::kTopScoreCaption, text::kEnterPlayerName,
                                    Windows1252ToUtf8(FieldText(entry.Name)),
                                    static_cast<int>(kNameBytes - 1)))
    SetFieldText(entry.Name, Utf8ToWindows1252(*name));
  book.Change({ScoreChange::Kind::Enter, game.round.Score, entry});
  book.Changed();
  windows.Open();
}

}  // namespace wyrm
