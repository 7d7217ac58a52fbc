#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::NewGame() {}

void GameWindow::BeginBoard() {}

void GameWindow::PauseGame() {}

void GameWindow::ContinueGame() {}

void GameWindow::StopGame() {}

void GameWindow::QuitGame() {}

}  // namespace wyrm
