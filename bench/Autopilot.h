// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/GameWindow.h"

namespace wyrm::bench {

enum class Turn { None, Left, Right };

// A player for the measured runs: it looks at the playfield and chooses the turn that leads
// the snake to the nearest apple (or to the open exit) without boxing itself in, so a run
// at level 10 plays on for minutes instead of crashing into the first wall. It only reads
// the game; the caller turns its answer into key presses. Outside play it answers None.
Turn ChooseTurn(const GameWindow& game);

// True while ticks move the snake: a game runs and neither the countdown nor an ending does.
bool InPlay(const GameWindow& game);

}  // namespace wyrm::bench
