// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameWindow.h"

#include <utility>

#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"
#include "ui/ErrorReport.h"
#include "ui/LastGameFile.h"
#include "ui/PreferencesDialog.h"
#include "ui/ScoreWindow.h"
#include "ui/TopScoreEntry.h"

namespace wyrm {
// --- Set-up and shutdown

GameWindow::GameWindow(const Platform& platform)
    : platform_(platform),
      homeDir_(platform_.files.CurrentDirectory()),
      game_(screen_, platform.clock),
      screen_(game_, platform),
      scores_(platform.files, platform.dialogs, game_, scoreWindows_),
      scoreWindows_(platform.window, platform.dialogs, scores_),
      savedGames_(platform, game_, menu_, scores_, savedGameLink_),
      sets_(platform, game_, menu_, *this, homeDir_) {}

// Defined here, where the owned windows' types are complete.
GameWindow::~GameWindow() = default;

void GameWindow::OnSetUp() {
  // The defaults a fresh program starts with; the set and the score table come after.
  game_.Reset();
  // A write killed halfway leaves its temporary file; it is no file of the player's.
  platform_.files.RemoveUnfinishedWrites(homeDir_);
  sets_.AbandonNewSet();
  menu_.WindowSetUp();

  // Full paths, never shortened: a cut path would read or write some other file.
  scores_.Load(PathInHome(homeDir_, "topScore", ".scr"));
  sets_.OpenBoardSetQuietly(FindSetFile(platform_.files, homeDir_, "standard").path);

  screen_.ResetPanelFont();
  SayState();
  // The window opens as the player last left it.
  if (preferences_.Values().fullscreen) platform_.window.SetFullScreen(true);
}

std::vector<std::string> GameWindow::LoadPreferences(std::optional<std::string> path) {
  std::vector<std::string> warnings = preferences_.Load(std::move(path));
  keys_ = KeyTable(preferences_.Values());
  platform_.dialogs.SetSoundOn(preferences_.Values().sound);
  return warnings;
}

FileError GameWindow::ChangePreferences(const Preferences& chosen) {
  const Preferences was = preferences_.Values();
  FileError error = preferences_.Save(chosen);
  const Preferences& now = preferences_.Values();
  if (now.turns != was.turns || now.steering != was.steering) game_.ForgetWaitingTurns();
  keys_ = KeyTable(now);
  platform_.dialogs.SetSoundOn(now.sound);
  if (now.fullscreen != was.fullscreen) platform_.window.SetFullScreen(now.fullscreen);
  return error;
}

void GameWindow::ToggleFullScreen() {
  Preferences chosen = preferences_.Values();
  chosen.fullscreen = !chosen.fullscreen;
  // The window changes at once whatever the file says; a write that failed is tried again
  // with the next change.
  ChangePreferences(chosen);
}

void GameWindow::ChoosePreferences() {
  const std::optional<Preferences> chosen =
      AskPreferences(platform_.dialogs, preferences_.Values());
  if (!chosen) return;
  if (const FileError error = ChangePreferences(*chosen))
    ShowError(Format(Tr("The preferences apply, but could not be kept: %1"), error.reason),
              text::kErrorCaption);
}

bool GameWindow::OnCloseRequest() {
  RetireClosedWindows();
  // What the close writes is the loaded set's, never the replay's.
  if (replay_) EndReplay();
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
  screen_.DrawLifeIcon(layout.PanelLeft, 12 * layout.CellSize, LifeIcon::Erased);
  EnterTopScore(game_, platform_.dialogs, scores_, scoreWindows_);
}

void GameWindow::Retire(std::unique_ptr<OwnedWindowEvents> window) {
  retired_.push_back(std::move(window));
}

void GameWindow::ShowError(std::string_view text, std::string_view caption) {
  wyrm::ShowError(platform_.dialogs, text, caption);
}

// --- Messages from the platform

void GameWindow::OnPaint() {
  screen_.LayOut();
  // A replay's bar was fitted and refilled where its record says.
  if (replay_) {
    screen_.Paint();
    return;
  }
  game_.FitTimerBar(BarLengthFor(screen_.layout().CellSize));
  // A repaint shows the bar full, and the bar starts again from full.
  if (screen_.Paint()) game_.RefillTimerBar();
}

void GameWindow::OnSize(int outerWidth, int outerHeight, SizeKind kind) {
  if (kind == SizeKind::Minimized) return Apply(Stamped({.kind = Input::Kind::Minimised}));
  if (minimised_) Apply(Stamped({.kind = Input::Kind::Restored}));
  // Full screen, the layout follows the whole window, and the recorded size stays for the
  // window's return; maximised, the layout keeps the last normal size.
  if (kind == SizeKind::FullScreen) return screen_.FullScreen(outerWidth, outerHeight);
  screen_.LeaveFullScreen();
  if (kind != SizeKind::Normal) return;
  screen_.Resize(outerWidth, outerHeight);
}

void GameWindow::OnCommand(int commandId) {
  Apply(Stamped({.kind = Input::Kind::Command, .command = commandId}));
}

void GameWindow::OnKeyDown(Key key, bool autoRepeat) {
  Apply(Stamped({.kind = Input::Kind::Key, .key = key, .repeat = autoRepeat}));
}

void GameWindow::OnLeftButtonReleased() {
  Apply(Stamped({.kind = Input::Kind::Button, .button = MouseButton::Left}));
}

void GameWindow::OnRightButtonReleased() {
  Apply(Stamped({.kind = Input::Kind::Button, .button = MouseButton::Right}));
}

void GameWindow::OnKeyboardLost() {
  Apply(Stamped({.kind = Input::Kind::KeyboardLost}));
}

Input GameWindow::Stamped(Input input) {
  input.tick = ticks_;
  input.timeMs = platform_.window.InputTimeMs();
  return input;
}

void GameWindow::Apply(const Input& input) {
  lastInput_ = input;
  if (replay_ && ApplyToReplay(input)) return;
  switch (input.kind) {
    case Input::Kind::Minimised:
    case Input::Kind::Restored:
      // Game time stands still while the window is minimised (OnTimer); the layout keeps
      // the last normal size.
      minimised_ = input.kind == Input::Kind::Minimised;
      return;
    case Input::Kind::Key:
      RetireClosedWindows();
      return ApplyKey(input.key, input.repeat);
    case Input::Kind::Button:
      RetireClosedWindows();
      if (game_.field.Intro) return;
      if (input.button == MouseButton::Left) game_.TurnSnakeLeft(preferences_.Values().turns);
      if (input.button == MouseButton::Right) game_.TurnSnakeRight(preferences_.Values().turns);
      return;
    case Input::Kind::Command:
      RetireClosedWindows();
      if (const Command* command = FindCommand(input.command)) command->run(*this);
      // Most commands say what they changed as they repaint; this catches any that does not.
      SayState();
      return;
    case Input::Kind::KeyboardLost:
      RetireClosedWindows();
      // The player is in another program: a running game waits for them, as after the Up key,
      // and so does one a question holds.
      if (game_.round.InGame) keyboardLost_ = true;
      game_.KeyboardLost();
      if (game_.IsRunning()) PauseGame();
      return;
  }
}

void GameWindow::ApplyKey(Key key, bool repeat) {
  const KeyAction& action = keys_.For(key);
  // Full screen is the window's, not the game's: it answers in every state, the countdown too.
  if (action.what == KeyAction::What::FullScreen) {
    if (!repeat || action.repeats) ToggleFullScreen();
    return;
  }
  // A pause in the countdown (the program lost the keyboard as a board began) is continued
  // by the key that continues any other.
  const bool continues =
      action.what == KeyAction::What::Command && action.command == CommandId::Continue;
  if (game_.field.Intro && !(continues && game_.IsPaused())) return;
  switch (action.what) {
    case KeyAction::What::Nothing:
    case KeyAction::What::FullScreen:
      return;
    // Turning keys change only the direction of the next move, in or out of a game.
    case KeyAction::What::TurnLeft:
      return game_.TurnSnakeLeft(preferences_.Values().turns);
    case KeyAction::What::TurnRight:
      return game_.TurnSnakeRight(preferences_.Values().turns);
    case KeyAction::What::Go:
      return game_.PointSnake(action.way, preferences_.Values().turns);
    case KeyAction::What::Command:
      if (action.outsideGameOnly && game_.round.InGame) return;
      if (repeat && !action.repeats) return;
      if (const Command* command = FindCommand(Number(action.command))) command->run(*this);
      return;
  }
}

void GameWindow::OnTimer(int) {
  RetireClosedWindows();
  // Game time stands still while the window is minimised.
  if (platform_.window.IsMinimized()) return;
  if (replay_) return ReplayTick();
  ++ticks_;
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

// --- The screen

void GameWindow::RepaintWindow() {
  screen_.RepaintWindow();
}

void GameWindow::SayState() {
  screen_.SayState();
}

// --- Starting, pausing and stopping

void GameWindow::NewGame() {
  // A game whose snake is already gone (between an ending's last step and the next board)
  // still has its exit or its crash to tidy up, so any game in progress is stopped.
  if (game_.field.Head != nullptr || game_.round.InGame) StopGame();
  if (!game_.loaded.SetLoaded) {
    if (sets_.EditorBlocksSetChange()) return;
    sets_.OpenBoardSet();
    if (!game_.loaded.SetLoaded) return;
  }
  const LoadedSet& loaded = game_.loaded;
  if (loaded.StartBoard == nullptr || loaded.Boards.IndexOf(loaded.StartBoard) < 0) {
    ShowError(Tr(text::kSetHasNoBoards), text::kErrorCaption);
    return;
  }
  RepaintWindow();

  game_.BeginGame(scores_.Table()[0].Score);
  menu_.Refresh();
  BeginBoard();
}

void GameWindow::BeginBoard() {
  if (!game_.ResetBoard()) return;
  screen_.BoardBegun();
  RepaintWindow();
  game_.PlaceSnakeAndApple();
  screen_.DrawTimerBar();
  keyboardLost_ = false;
  timer_.Start(kTickMs);
}

void GameWindow::PauseGame() {
  if (replay_) return PauseReplay(true);
  if (!game_.round.InGame) return;
  game_.Pause();
  timer_.Stop();
  menu_.Refresh();
  SayState();
}

void GameWindow::ContinueGame() {
  // Only a paused game continues. Restarting a running timer would put its next tick off, so
  // a held Down would stop the snake.
  if (replay_) return PauseReplay(false);
  if (!game_.IsPaused()) return;
  keyboardLost_ = false;
  game_.Continue();
  timer_.Start(kTickMs);
  menu_.Refresh();
  SayState();
}

void GameWindow::ResumeAfterQuestion() {
  if (!keyboardLost_) ContinueGame();
}

void GameWindow::StopGame() {
  // A replay's end is no game's: nothing is offered, kept or written.
  if (replay_) return EndReplay();
  timer_.Stop();
  if (game_.round.InGame && game_.round.Lives >= 0) savedGames_.OfferSaveGame();
  // Taken after the save question, within which a stop from elsewhere may have ended it.
  const bool ended = game_.round.InGame;
  game_.EndRound();
  menu_.GameStopped();
  screen_.DrawTimerBar();
  game_.ClearPlayfield();
  // Said before anything that follows a stop asks (a lost game's name, say).
  SayState();
  // Kept once the board is cleared, so that a failed write is told over the stopped game.
  if (ended) KeepLastGame();
}

void GameWindow::KeepLastGame() {
  lastGame_ = game_.record();
  menu_.LastGameKept();
  // Every end of a game passes here, the end by a signal too (OnDestroy), so the file always
  // holds the game that ended last; a failed write is told and play goes on.
  WriteLastGameFile(platform_, homeDir_, *lastGame_);
}

void GameWindow::QuitGame() {
  // Asked before the game stops, so that going back leaves it as it was.
  if (!sets_.SettleEditorBeforeClosing()) return;
  StopGame();
  platform_.window.CloseWindow();
}

}  // namespace wyrm
