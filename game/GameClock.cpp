#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::GameTick() {}

void GameWindow::MoveSnake() {}

void GameWindow::AddAppleScore() {}

void GameWindow::AddPenaltyApples() {}

void GameWindow::EndingStep() {}

}  // namespace wyrm
