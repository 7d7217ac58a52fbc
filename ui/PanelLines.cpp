#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::ShowSetName() {}

void GameWindow::ShowBoardCount() {}

void GameWindow::ShowLevel() {}

void GameWindow::ShowTopScore() {}

void GameWindow::ShowScore() {}

void GameWindow::ShowTime() {}

}  // namespace wyrm
