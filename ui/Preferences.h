// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "game/GameState.h"
#include "platform/Keys.h"

namespace wyrm {

// What the arrows mean: a turn relative to the snake's heading, or the way to go.
enum class Steering { Turns, Directions };

// The actions a player may give a key of their own, in the order the dialog and the file
// list them. The turns act when steering by turns, the four ways when steering by
// directions, Pause and Continue in both.
enum class BoundAction { TurnLeft, TurnRight, Pause, Continue, GoUp, GoLeft, GoDown, GoRight };
inline constexpr int kBoundActionCount = static_cast<int>(BoundAction::GoRight) + 1;

// The player's preferences, as kept in the preferences file. The defaults are the game as it
// has always played.
struct Preferences {
  TurnTiming turns = TurnTiming::Immediate;
  Steering steering = Steering::Turns;
  bool fullscreen = false;
  bool sound = true;
  // The player's own key for each action; none: the default of the steering in force.
  std::array<std::optional<Key>, kBoundActionCount> keys{};

  std::optional<Key>& KeyFor(BoundAction action) { return keys[static_cast<int>(action)]; }
  const std::optional<Key>& KeyFor(BoundAction action) const {
    return keys[static_cast<int>(action)];
  }

  bool operator==(const Preferences&) const = default;
};

}  // namespace wyrm
