#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::AddHead() {}

void GameWindow::DropTail() {}

void GameWindow::OpenExit() {}

void GameWindow::CloseExit() {}

}  // namespace wyrm
