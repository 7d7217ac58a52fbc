// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/SetName.h"
#include "boards/Windows1252.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"
#include "ui/GameWindow.h"

namespace wyrm {

void GameWindow::BuildPendingRecord() {
  const LoadedSet& loaded = game_.loaded;
  const Round& round = game_.round;
  // Only the fields named here change; the other bytes of Pending keep what they held.
  Pending.Name[0] = '\0';
  Pending.Reserved[0] = 0;
  Pending.Level = round.Level;
  Pending.Time = round.GameTime;
  Pending.Score = round.Score;
  Pending.Lives = round.Lives;
  if (loaded.CurrentBoard) Pending.BoardNumber = loaded.CurrentBoard->Number;
  SetFieldText(Pending.SetName, Utf8ToWindows1252(SetNameOfPath(loaded.SetPath)));
}

void GameWindow::GameOver() {
  const Round& round = game_.round;
  // Lives is below zero here, so the stop offers no save.
  StopGame();
  const ScreenLayout& layout = screen_.layout();
  screen_.DrawLifeIcon(layout.PanelLeft, 12 * layout.CellSize, CellCode::Empty);
  if (!ScoreQualifies(Scores, round.Score)) return;

  BuildPendingRecord();
  // Cancel still makes the entry, with an empty name.
  if (auto name = platform_.dialogs.InputText(text::kTopScoreCaption, text::kEnterPlayerName,
                                              Windows1252ToUtf8(FieldText(Pending.Name)),
                                              static_cast<int>(kNameBytes - 1)))
    SetFieldText(Pending.Name, Utf8ToWindows1252(*name));
  ChangeScoreTable({ScoreChange::Kind::Enter, round.Score, Pending});
  ScoreTableChanged();
  OpenScoreWindow();
}

}  // namespace wyrm
