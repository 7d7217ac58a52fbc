/*
 * Gives the game window's board and set commands empty bodies, so calling one changes nothing.
 */
#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::SwitchBoardSet() {}

void GameWindow::CreateBoardSet() {}

void GameWindow::AddBoard() {}

void GameWindow::DeleteBoard() {}

void GameWindow::ModifyBoard() {}

void GameWindow::NextBoard() {}

void GameWindow::PrevBoard() {}

}  // namespace wyrm
