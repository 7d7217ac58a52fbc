#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OpenBoardSet() {}


}  // namespace wyrm
