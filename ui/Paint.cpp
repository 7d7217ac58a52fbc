#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OnPaint() {}

void GameWindow::Paint() {}

void GameWindow::RepaintWindow() {}

void GameWindow::OnSize(int, int, SizeKind) {}

}  // namespace wyrm
