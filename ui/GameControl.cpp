#include "ui/GameWindow.h"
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
  if (!ResetBoard()) return;
  RepaintWindow();
  PlaceSnakeAndApple();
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
  BarUsed = 0;
  DrawTimerBar();
  ClearPlayfield();
}

void GameWindow::QuitGame() {
  StopGame();
  platform_.window.CloseWindow();
}

}  // namespace wyrm
