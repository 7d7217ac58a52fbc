// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameWindow.h"

#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "posix/Translation.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"
#include "ui/ErrorReport.h"
#include "ui/InfoDialogs.h"
#include "ui/MenuStates.h"
#include "ui/ScoreWindow.h"
#include "ui/TopScoreEntry.h"

namespace wyrm {
namespace {

constexpr int kTickMs = 50;

}  // namespace

// --- Set-up and shutdown

GameWindow::GameWindow(const Platform& platform)
    : platform_(platform),
      screen_(game_, platform),
      game_(screen_, platform.clock),
      scores_(platform.files, platform.dialogs, game_, scoreWindows_),
      scoreWindows_(platform.window, platform.dialogs, scores_),
      savedGames_(platform, game_, scores_, savedGameLink_),
      sets_(platform, game_, *this, HomeDir) {}

// Defined here, where the owned windows' types are complete.
GameWindow::~GameWindow() = default;

void GameWindow::OnSetUp() {
  // The defaults a fresh program starts with; the set and the score table come after.
  game_.Reset();
  HomeDir = platform_.files.CurrentDirectory();
  // A write killed halfway leaves its temporary file; it is no file of the player's.
  platform_.files.RemoveUnfinishedWrites(HomeDir);
  sets_.AbandonNewSet();
  ApplyMenuChange(*this, menu_change::kWindowSetUp);

  // Full paths, never shortened: a cut path would read or write some other file.
  scores_.Load(PathInHome(HomeDir, "topScore", ".scr"));
  sets_.OpenBoardSetQuietly(FindSetFile(platform_.files, HomeDir, "standard").path);

  screen_.ResetPanelFont();
  SayState();
}

bool GameWindow::OnCloseRequest() {
  RetireClosedWindows();
  return sets_.SettleEditorBeforeClosing() && WriteBeforeClosing();
}

bool GameWindow::OnDestroy() {
  // The platform takes the owned windows away after this; an editor closing during set
  // creation then must not reopen a set that has been written and released here, so the
  // creation ends now. An editor still open here was not settled by the player (an end by
  // signal or the session's): its board is not stored, and a new set is not made.
  sets_.AbandonNewSet();

  StopGame();
  // After the player's close nothing is owed any more; an end from outside writes here.
  const bool allWritten = WriteAtEnd();
  game_.ReleaseSet();
  RetireClosedWindows();
  return allWritten;
}

void GameWindow::RetireClosedWindows() {
  retired_.clear();
  scoreWindows_.DropClosed();
}

void GameWindow::GameOver() {
  // Lives is below zero here, so the stop offers no save.
  StopGame();
  const ScreenLayout& layout = screen_.layout();
  screen_.DrawLifeIcon(layout.PanelLeft, 12 * layout.CellSize, CellCode::Empty);
  EnterTopScore(game_, platform_.dialogs, scores_, scoreWindows_);
}

void GameWindow::OpenScoreWindow() {
  scoreWindows_.Open();
}

void GameWindow::LoadSavedGame() {
  savedGames_.LoadSavedGame();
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

// --- Messages from the platform

void GameWindow::OnPaint() {
  screen_.LayOut();
  game_.FitTimerBar(BarLengthFor(screen_.layout().CellSize));
  // A repaint shows the bar full, and the bar starts again from full.
  if (screen_.Paint()) game_.RefillTimerBar();
}

void GameWindow::OnSize(int outerWidth, int outerHeight, SizeKind kind) {
  // Maximised or minimised, the layout keeps the last normal size.
  if (kind != SizeKind::Normal) return;
  screen_.Resize(outerWidth, outerHeight);
}

void GameWindow::OnCommand(int commandId) {
  RetireClosedWindows();
  for (const CommandBinding& binding : kCommandTable)
    if (binding.id == commandId) {
      (this->*binding.operation)();
      break;
    }
  // Most commands say what they changed as they repaint; this catches any that does not.
  SayState();
}

void GameWindow::OnKeyDown(Key key, bool autoRepeat) {
  RetireClosedWindows();
  // A pause in the countdown (the program lost the keyboard as a board began) is continued
  // by the key that continues any other.
  if (game_.field.Intro && !(key == Key::Down && game_.IsPaused())) return;
  // Turning keys change only the direction of the next move, in or out of a game.
  if (key == Key::Right) game_.TurnSnakeRight();
  if (key == Key::Left) game_.TurnSnakeLeft();
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.key != key) continue;
    if (binding.outsideGameOnly && game_.round.InGame) return;
    if (autoRepeat && !binding.repeats) return;
    return (this->*binding.operation)();
  }
}

void GameWindow::OnLeftButtonReleased() {
  RetireClosedWindows();
  if (!game_.field.Intro) game_.TurnSnakeLeft();
}

void GameWindow::OnRightButtonReleased() {
  RetireClosedWindows();
  if (!game_.field.Intro) game_.TurnSnakeRight();
}

void GameWindow::OnTimer(int) {
  RetireClosedWindows();
  // Game time stands still while the window is minimised.
  if (platform_.window.IsMinimized()) return;
  switch (game_.GameTick()) {
    case TickOutcome::BoardOver:
      BeginBoard();
      break;
    case TickOutcome::GameLost:
      GameOver();
      break;
    case TickOutcome::Nothing:
      break;
  }
  SayState();
}

void GameWindow::OnKeyboardLost() {
  RetireClosedWindows();
  // The player is in another program: a running game waits for them, as after the Up key.
  if (game_.IsRunning()) PauseGame();
}

// --- The screen

void GameWindow::RepaintWindow() {
  screen_.RepaintWindow();
}

void GameWindow::SayState() {
  screen_.SayState();
}

// --- Information dialogs: a running game is not paused behind them, the timer keeps ticking

void GameWindow::ShowAbout() {
  RunInfoDialog(platform_.dialogs, kDialogAbout);
}

void GameWindow::ShowHowToPlay() {
  RunInfoDialog(platform_.dialogs, kDialogHowTo);
}

// --- Starting, pausing and stopping

void GameWindow::NewGame() {
  // A game whose snake is already gone (between an ending's last step and the next board)
  // still has its exit or its crash to tidy up, so any game in progress is stopped.
  if (game_.field.Head != nullptr || game_.round.InGame) StopGame();
  if (!game_.loaded.SetLoaded) {
    if (EditorBlocksSetChange()) return;
    OpenBoardSet();
    if (!game_.loaded.SetLoaded) return;
  }
  const LoadedSet& loaded = game_.loaded;
  if (loaded.StartBoard == nullptr || loaded.Boards.IndexOf(loaded.StartBoard) < 0) {
    ShowError(Tr(text::kSetHasNoBoards), text::kErrorCaption);
    return;
  }
  ApplyMenuChange(*this, menu_change::kGameStarted);
  RepaintWindow();

  game_.BeginGame(scores_.Table()[0].Score);
  BeginBoard();
}

void GameWindow::BeginBoard() {
  if (!game_.ResetBoard()) return;
  screen_.BoardBegun();
  RepaintWindow();
  game_.PlaceSnakeAndApple();
  screen_.DrawTimerBar();
  timer_.Start(kTickMs);
}

void GameWindow::PauseGame() {
  if (!game_.round.InGame) return;
  game_.Pause();
  timer_.Stop();
  ApplyMenuChange(*this, menu_change::kPaused);
  SayState();
}

void GameWindow::ContinueGame() {
  // Only a paused game continues. Restarting a running timer would put its next tick off, so
  // a held Down would stop the snake.
  if (!game_.IsPaused()) return;
  game_.Continue();
  timer_.Start(kTickMs);
  ApplyMenuChange(*this, menu_change::kContinued);
  SayState();
}

void GameWindow::StopGame() {
  timer_.Stop();
  if (game_.round.InGame && game_.round.Lives >= 0) savedGames_.OfferSaveGame();
  game_.EndRound();
  ApplyMenuChange(*this, menu_change::kGameStopped);
  screen_.DrawTimerBar();
  game_.ClearPlayfield();
  // Said before anything that follows a stop asks (a lost game's name, say).
  SayState();
}

void GameWindow::QuitGame() {
  // Asked before the game stops, so that going back leaves it as it was.
  if (!SettleEditorBeforeClosing()) return;
  StopGame();
  platform_.window.CloseWindow();
}

}  // namespace wyrm
