#include "game/GameWindow.h"
#include "game/Playfield.h"
#include "ui/Layout.h"
#include "ui/MenuStates.h"

namespace wyrm {
namespace {

constexpr int kGameTimer = 1;
constexpr int kTickMs = 50;

}  // namespace

void GameWindow::NewGame() {
  // A game whose snake is already gone (between an ending's last step and the next board)
  // still has its exit or its crash to tidy up, so any game in progress is stopped.
  if (Head != nullptr || InGame) StopGame();
  if (!SetLoaded) {
    if (EditorBlocksSetChange()) return;
    OpenBoardSet();
    if (!SetLoaded) return;
  }
  if (StartBoard == nullptr || Boards.IndexOf(StartBoard) < 0) {
    ShowError("This board set has no boards yet", "WyrmPath Error Message");
    return;
  }
  ApplyMenuChange(*this, menu_change::kGameStarted);
  RepaintWindow();

  CurrentBoard = StartBoard;
  ShownBoard = CurrentBoard;
  Level = StartLevel;
  Score = 0;
  Lives = 2;
  GameTime = 0;
  SecondTicks = 0;
  TopScore = Scores[0].Score;
  InGame = true;
  BeginBoard();
}

void GameWindow::BeginBoard() {
  if (CurrentBoard == nullptr || Boards.IndexOf(CurrentBoard) < 0) return;
  // Every path here has taken the last snake off; one left over would leave its marks.
  while (Head != nullptr) DropTail();

  // Play goes on a fresh copy of the board, with no apple of the board before.
  PlayGrid = CurrentBoard->Grid;
  Apples.reset();
  Intro = true;
  ShownBoard = CurrentBoard;
  BarUsed = 0;
  MoveTicks = 0;
  Direction = Up;
  ApplesLeft = 9;
  Growth = 4;
  ApplesOnBoard = 0;
  Ending = false;
  RepaintWindow();
  NewSnake(WindowDC, CellSize, Segments, Head);
  PlaceAndDrawApple(*this);
  DrawTimerBar();
  platform_.window.SetTimer(kGameTimer, kTickMs);
}

void GameWindow::PauseGame() {
  if (!InGame) return;
  platform_.window.KillTimer(kGameTimer);
  ApplyMenuChange(*this, menu_change::kPaused);
}

void GameWindow::ContinueGame() {
  if (!InGame) return;
  platform_.window.SetTimer(kGameTimer, kTickMs);
  ApplyMenuChange(*this, menu_change::kContinued);
}

void GameWindow::StopGame() {
  platform_.window.KillTimer(kGameTimer);
  if (InGame && Lives >= 0) OfferSaveGame();
  InGame = false;
  // A stop during the countdown ends it too: the keys and buttons it held back act again.
  Intro = false;
  ApplyMenuChange(*this, menu_change::kGameStopped);
  DrawTimerBar();
  if (CurrentBoard != nullptr)
    while (Apples) RemoveApple(WindowDC, Apples->X, Apples->Y, Empty, CellSize, Apples, PlayGrid);

  // Stopped between a crash into a wall and the snake's removal: the head's removal blanks
  // that wall's cell, so it is put back as the ending would have.
  bool wallUnderHead = Ending && Head != nullptr && HeadCell == Wall;
  while (Head != nullptr) DropTail();
  if (wallUnderHead && CurrentBoard != nullptr) {
    PlayGrid[HeadX][HeadY] = Wall;
    WindowDC.FillRect(CellRect(HeadX, HeadY, CellSize), kBlack);
  }
  CloseExit();
}

void GameWindow::QuitGame() {
  StopGame();
  platform_.window.CloseWindow();
}

}  // namespace wyrm
