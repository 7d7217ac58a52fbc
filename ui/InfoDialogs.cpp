#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::ShowAbout() {}

void GameWindow::ShowHowToPlay() {}

}  // namespace wyrm
