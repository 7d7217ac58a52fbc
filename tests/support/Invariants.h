#pragma once

#include <gtest/gtest.h>

#include "boards/Board.h"
#include "game/GameWindow.h"

namespace wyrm::test {

// The game-state invariants that hold between any two operations, for checking after every
// tick of a scripted or random game: the snake's ring and its owners agree and its cells are
// marked, the apple list matches its count and its cells, the counters stay in range, and a
// game plays a board of the set.
::testing::AssertionResult GameInvariantsHold(const GameWindow& game);

// Stricter, for a board that began as plain Empty and Wall (`original`, the board's grid
// before the game): every cell still holds what it held, or a piece of the game that accounts
// for the change (a segment, an apple node, the open exit). Catches marks left behind and
// walls lost.
::testing::AssertionResult BoardHoldsOnlyItsPieces(const GameWindow& game,
                                                   const BoardGrid& original);

}  // namespace wyrm::test
