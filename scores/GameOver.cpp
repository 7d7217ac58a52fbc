/*
 * Defines two GameWindow members whose bodies are empty; calling either changes nothing.
 */
#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::BuildPendingRecord() {}

void GameWindow::GameOver() {}

}  // namespace wyrm
