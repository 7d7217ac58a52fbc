#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::DrawTimerBar() {}

void GameWindow::EraseBarStrip() {}

void GameWindow::DrawCell(int, int, std::int16_t) {}

void GameWindow::DrawLifeIcon(int, int, std::int16_t) {}

}  // namespace wyrm
