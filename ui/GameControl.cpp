// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/CommandIds.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"
#include "ui/MenuStates.h"

namespace wyrm {
namespace {

constexpr int kTickMs = 50;

}  // namespace

void GameWindow::NewGame() {
  // A game whose snake is already gone (between an ending's last step and the next board)
  // still has its exit or its crash to tidy up, so any game in progress is stopped.
  if (field.Head != nullptr || round.InGame) StopGame();
  if (!loaded.SetLoaded) {
    if (EditorBlocksSetChange()) return;
    OpenBoardSet();
    if (!loaded.SetLoaded) return;
  }
  if (loaded.StartBoard == nullptr || loaded.Boards.IndexOf(loaded.StartBoard) < 0) {
    ShowError(text::kSetHasNoBoards, text::kErrorCaption);
    return;
  }
  ApplyMenuChange(*this, menu_change::kGameStarted);
  RepaintWindow();

  loaded.CurrentBoard = loaded.StartBoard;
  loaded.ShownBoard = loaded.CurrentBoard;
  round = Round{.TopScore = scores.Table()[0].Score, .Level = StartLevel, .InGame = true};
  BeginBoard();
}

void GameWindow::BeginBoard() {
  if (!ResetBoard()) return;
  ++BoardsBegun;
  RepaintWindow();
  PlaceSnakeAndApple();
  DrawTimerBar();
  timer_.Start(kTickMs);
}

void GameWindow::PauseGame() {
  if (!round.InGame) return;
  timer_.Stop();
  ApplyMenuChange(*this, menu_change::kPaused);
  SayState();
}

void GameWindow::ContinueGame() {
  // Only a paused game continues: the menu's Continue is available exactly then. Restarting
  // a running timer would put its next tick off, so a held Down would stop the snake.
  if (!round.InGame || !platform_.window.IsCommandEnabled(cmd::Continue)) return;
  timer_.Start(kTickMs);
  ApplyMenuChange(*this, menu_change::kContinued);
  SayState();
}

void GameWindow::StopGame() {
  timer_.Stop();
  if (round.InGame && round.Lives >= 0) savedGames.OfferSaveGame();
  round.InGame = false;
  // A stop during the countdown ends it too: the keys and buttons it held back act again.
  field.Intro = false;
  ApplyMenuChange(*this, menu_change::kGameStopped);
  bar.BarUsed = 0;
  DrawTimerBar();
  ClearPlayfield();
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
