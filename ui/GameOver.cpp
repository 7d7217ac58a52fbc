#include "boards/SetName.h"
#include "platform/Windows1252.h"
#include "scores/ScoreTable.h"
#include "ui/GameWindow.h"

namespace wyrm {

void GameWindow::BuildPendingRecord() {
  // Only the fields named here change; the other bytes of Pending keep what they held.
  Pending.Name[0] = '\0';
  Pending.Reserved[0] = 0;
  Pending.Level = Level;
  Pending.Time = GameTime;
  Pending.Score = Score;
  Pending.Lives = Lives;
  if (CurrentBoard) Pending.BoardNumber = CurrentBoard->Number;
  SetFieldText(Pending.SetName, Utf8ToWindows1252(SetNameOfPath(SetPath)));
}

void GameWindow::GameOver() {
  // Lives is below zero here, so the stop offers no save.
  StopGame();
  DrawLifeIcon(PanelLeft, 12 * CellSize, Empty);
  if (!ScoreQualifies(Scores, Score)) return;

  BuildPendingRecord();
  // Cancel still makes the entry, with an empty name.
  if (auto name = platform_.dialogs.InputText(
          "Top Score", "Enter Name:", Windows1252ToUtf8(FieldText(Pending.Name)),
          static_cast<int>(kNameBytes - 1)))
    SetFieldText(Pending.Name, Utf8ToWindows1252(*name));
  InsertScore(Scores, Score, Pending);
  ScoreTableChanged();
  OpenScoreWindow();
}

}  // namespace wyrm
