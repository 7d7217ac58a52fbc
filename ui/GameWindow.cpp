// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "resources/CommandIds.h"
#include "ui/ErrorReport.h"
#include "ui/GameWindow.h"
#include "ui/MenuStates.h"
#include "ui/ScoreWindow.h"
#include "ui/TopScoreEntry.h"

namespace wyrm {

GameWindow::GameWindow(const Platform& platform)
    : Game(*this, platform.clock),
      WindowSurface(platform.window.WindowSurface()),
      scores(platform.files, platform.dialogs, *this, scoreWindows),
      scoreWindows(platform.window, platform.dialogs, scores),
      savedGames(platform, *this, scores, savedGameLink_),
      platform_(platform),
      sets_(platform, *this, *this, HomeDir) {}

// Defined here, where the owned windows' types are complete.
GameWindow::~GameWindow() = default;

void GameWindow::OnSetUp() {
  // The defaults a fresh program starts with; the set and the score table come after.
  field = PlayField{};
  round = Round{};
  bar = TimerBar{};
  StartLevel = kFirstLevel;
  loaded.Release();
  HomeDir = platform_.files.CurrentDirectory();
  // A write killed halfway leaves its temporary file; it is no file of the player's.
  platform_.files.RemoveUnfinishedWrites(HomeDir);
  sets_.AbandonNewSet();
  ApplyMenuChange(*this, menu_change::kWindowSetUp);

  // Full paths, never shortened: a cut path would read or write some other file.
  scores.Load(PathInHome(HomeDir, "topScore", ".scr"));
  sets_.OpenBoardSetQuietly(FindSetFile(platform_.files, HomeDir, "standard").path);

  PanelFont = {.family = "Helvetica",
               .pixelSize = layout.CellSize - 1,
               .measure = FontDescription::Measure::LineHeight};
  SayState();
}

bool GameWindow::OnCloseRequest() {
  RetireClosedWindows();
  return sets_.SettleEditorBeforeClosing();
}

void GameWindow::OnDestroy() {
  // The platform takes the owned windows away after this; an editor closing during set
  // creation then must not reopen a set that has been written and released here, so the
  // creation ends now. An editor still open here was not settled by the player (an end by
  // signal or the session's): its board is not stored, and a new set is not made.
  sets_.AbandonNewSet();

  StopGame();
  if (loaded.SetLoaded) sets_.file().WriteBack();
  loaded.Release();
  scores.WriteBack();
  RetireClosedWindows();
}

void GameWindow::RetireClosedWindows() {
  retired_.clear();
  scoreWindows.DropClosed();
}

void GameWindow::GameOver() {
  // Lives is below zero here, so the stop offers no save.
  StopGame();
  DrawLifeIcon(layout.PanelLeft, 12 * layout.CellSize, Empty);
  EnterTopScore(*this, platform_.dialogs, scores, scoreWindows);
}

void GameWindow::OpenScoreWindow() {
  scoreWindows.Open();
}

void GameWindow::LoadSavedGame() {
  savedGames.LoadSavedGame();
}

void GameWindow::Retire(std::unique_ptr<OwnedWindowEvents> window) {
  retired_.push_back(std::move(window));
}

// The set's commands, for the command and key tables and the game's own start and stop.
void GameWindow::OpenBoardSet() {
  sets_.OpenBoardSet();
}
void GameWindow::OpenBoardSetQuietly(const std::string& path) {
  sets_.OpenBoardSetQuietly(path);
}
void GameWindow::SwitchBoardSet() {
  sets_.SwitchBoardSet();
}
void GameWindow::CreateBoardSet() {
  sets_.CreateBoardSet();
}
void GameWindow::AddBoard() {
  sets_.AddBoard();
}
void GameWindow::DeleteBoard() {
  sets_.DeleteBoard();
}
void GameWindow::ModifyBoard() {
  sets_.ModifyBoard();
}
void GameWindow::NextBoard() {
  sets_.NextBoard();
}
void GameWindow::PrevBoard() {
  sets_.PrevBoard();
}
void GameWindow::SetUpGame() {
  sets_.SetUpGame();
}
bool GameWindow::WriteBackBoardSet() {
  return sets_.file().WriteBack();
}
bool GameWindow::SettleEditorBeforeClosing() {
  return sets_.SettleEditorBeforeClosing();
}
bool GameWindow::EditorBlocksSetChange() {
  return sets_.EditorBlocksSetChange();
}

void GameWindow::ShowError(std::string_view text, std::string_view caption) {
  wyrm::ShowError(platform_.dialogs, text, caption);
}

void GameWindow::SetCommandEnabled(int commandId, bool enabled) {
  platform_.window.SetCommandEnabled(commandId, enabled);
}

}  // namespace wyrm
