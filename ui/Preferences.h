// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

namespace wyrm {

// What the arrows mean: a turn relative to the snake's heading, or the way to go.
enum class Steering { Turns, Directions };

// The player's preferences, as kept in the preferences file. The defaults are the game as it
// has always played.
struct Preferences {
  TurnTiming turns = TurnTiming::Immediate;
  Steering steering = Steering::Turns;
  bool fullscreen = false;
  bool sound = true;

  bool operator==(const Preferences&) const = default;
};

}  // namespace wyrm
