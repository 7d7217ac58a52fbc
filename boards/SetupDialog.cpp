#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::SetUpGame() {}

}  // namespace wyrm
