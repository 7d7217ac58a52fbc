#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OnLButtonUp() {}

void GameWindow::OnRButtonUp() {}

void GameWindow::OnCommand(int) {}

void GameWindow::OnKeyDown(int) {}

void GameWindow::OnTimer(int) {}

}  // namespace wyrm
