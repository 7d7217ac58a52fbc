/*
 * Defines two GameWindow members with empty bodies; neither call has an effect.
 */
#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OfferSaveGame() {}

void GameWindow::LoadSavedGame() {}

}  // namespace wyrm
