// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Texts.h"
#include "scores/ScoreTable.h"
#include "ui/GameWindow.h"

namespace wyrm {
namespace {

// A score file is 530 bytes; anything much larger is not one, and is not read into memory.
constexpr std::size_t kMaxScoreFileSize = 64 * 1024;

}  // namespace

void GameWindow::LoadScoreTable() {
  // A missing, unreadable or short file gives the game's own table, without a word: the
  // file is written afresh at shutdown.
  FileBytes file = platform_.files.ReadFile(ScorePath, kMaxScoreFileSize);
  std::optional<ScoreTable> table;
  if (!file.error) table = DecodeScoreTable(file.bytes);
  Scores = table ? *table : DefaultScoreTable();
  ScoresUnwritten = !table;
  round.TopScore = Scores[0].Score;
}

void GameWindow::SaveScoreTable() {
  FileError error = platform_.files.WriteFile(ScorePath, EncodeScoreTable(Scores));
  if (!error) {
    ScoresUnwritten = false;
    return;
  }
  ShowError("Cannot save the top scores to " + ScorePath + ": " + error.reason,
            text::kErrorCaption);
}

void GameWindow::ScoreTableChanged() {
  RepaintScoreWindows();
  ScoresUnwritten = true;
  SaveScoreTable();
}

void GameWindow::WriteBackScoreTable() {
  if (ScoresUnwritten) SaveScoreTable();
}

}  // namespace wyrm
