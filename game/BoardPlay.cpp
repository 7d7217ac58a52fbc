// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"
#include "game/Playfield.h"

namespace wyrm {

bool Game::ResetBoard() {
  if (CurrentBoard == nullptr || Boards.IndexOf(CurrentBoard) < 0) return false;
  // Every path here has taken the last snake off; one left over would leave its marks.
  while (Head != nullptr) DropTail();

  // Play goes on a fresh copy of the board, with no apple of the board before.
  PlayGrid = CurrentBoard->Grid;
  Apples.reset();
  Intro = true;
  ShownBoard = CurrentBoard;
  BarUsed = 0;
  MoveTicks = 0;
  Direction = Up;
  ApplesLeft = 9;
  Growth = 4;
  ApplesOnBoard = 0;
  Ending = false;
  return true;
}

void Game::PlaceSnakeAndApple() {
  NewSnake(view_, Segments, Head);
  PlaceAndDrawApple(*this);
}

void Game::ClearPlayfield() {
  if (CurrentBoard != nullptr)
    while (Apples) RemoveApple(view_, Apples->X, Apples->Y, Empty, Apples, PlayGrid);

  // Stopped between a crash into a wall and the snake's removal: the head's removal blanks
  // that wall's cell, so it is put back as the ending would have.
  bool wallUnderHead = Ending && Head != nullptr && HeadCell == Wall;
  while (Head != nullptr) DropTail();
  if (wallUnderHead && CurrentBoard != nullptr) {
    PlayGrid[HeadX][HeadY] = Wall;
    view_.CellChanged(HeadX, HeadY, Wall);
  }
  CloseExit();
}

}  // namespace wyrm
