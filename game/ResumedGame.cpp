// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

namespace wyrm {

// The board is looked up first, so an unknown number changes nothing. The record begins last, once
// the boards and the round are set.
bool Game::ResumeGame(std::int16_t boardNumber, const Round& resumed) {
  Board* board = loaded.Boards.FindNumber(boardNumber);
  if (!board) return false;
  loaded.StartBoard = loaded.Boards.At(0);
  loaded.CurrentBoard = board;
  loaded.ShownBoard = board;
  round = resumed;
  round.InGame = true;
  BeginRecord();
  return true;
}

}  // namespace wyrm
