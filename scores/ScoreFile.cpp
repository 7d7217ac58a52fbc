/*
 * Defines two GameWindow members with empty bodies; no table is touched.
 */
#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::LoadScoreTable() {}

void GameWindow::SaveScoreTable() {}

}  // namespace wyrm
