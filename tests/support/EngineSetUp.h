// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "boards/Board.h"
#include "tests/support/GameHarness.h"
#include "ui/GameWindow.h"

namespace wyrm::test {

// Set-ups for the engine's tests: a harness playing the given boards, and pieces put on the
// playfield by hand where a test needs them at a known cell.

// Checks that the harness, made with `boards`, started on them: the set open, its lowest
// board current.
void LoadBoards(GameHarness& h, const std::vector<Board>& boards);

// New Game, then ticks until the countdown is over (the first move is next).
void StartPlaying(GameHarness& h);

// Set up Game's choice, through the call its dialog makes: new games start on board `number`
// at `level`; ChooseLevel keeps the start board there is.
void ChooseStart(GameWindow& g, std::int16_t number, std::int16_t level);
void ChooseLevel(GameWindow& g, std::int16_t level);
// Browses the set forward, as Page Up does, until board `number` is shown.
void ShowBoard(GameWindow& g, std::int16_t number);

// An apple at (x, y), as PlaceApple would leave it.
void PutAppleAt(GameWindow& g, int x, int y);
// Every apple off the board, and the count with them.
void ClearApples(GameWindow& g);
// A lone head segment at (x, y) that came there moving `dir`, linked to itself.
void PutHead(GameWindow& g, int x, int y, Direction dir);

// The cell size of the harness's 640 x 480 window, and the pixels of cell (x, y) there.
inline constexpr int kCell = 14;
inline Rect CellAt(int x, int y) {
  return {x * kCell, y * kCell, kCell, kCell};
}

// An open field with walls added on the given cells.
BoardGrid FieldWithWalls(std::initializer_list<Point> walls);

}  // namespace wyrm::test
