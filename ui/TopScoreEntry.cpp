// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TopScoreEntry.h"

#include "boards/Windows1252.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"

namespace wyrm {

void EnterTopScore(const Game& game, Dialogs& dialogs, ScoreBook& book, ScoreWindows& windows) {
  if (!ScoreQualifies(book.Table(), game.round.Score)) return;

  ScoreRecord entry;
  BuildPendingRecord(entry, game);
  // Cancel still makes the entry, with an empty name.
  if (auto name = dialogs.InputText(text::kTopScoreCaption, Tr(text::kEnterPlayerName),
                                    Windows1252ToUtf8(FieldText(entry.Name)),
                                    static_cast<int>(kNameBytes - 1)))
    SetFieldText(entry.Name, Utf8ToWindows1252(*name));
  book.Change({ScoreChange::Kind::Enter, game.round.Score, entry});
  book.Changed();
  windows.Open();
}

}  // namespace wyrm
