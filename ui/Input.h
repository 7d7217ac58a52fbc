// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/Keys.h"

namespace wyrm {

enum class MouseButton : std::uint8_t { Left, Right };

// One thing the player did, as the window received it: a key (and whether it is the
// keyboard's repeat of a held one), a mouse button released over the game, a menu command,
// the keyboard gone to another program, the window minimised or restored. Each is stamped
// with the game tick it came in and the window system's time of the key or mouse event
// behind it (for a command or the keyboard lost, the latest one), so it can be recorded,
// remapped or held back as a value.
struct Input {
  enum class Kind : std::uint8_t { Key, Button, Command, KeyboardLost, Minimised, Restored };
  Kind kind = Kind::Key;
  Key key = Key::Space;
  bool repeat = false;
  MouseButton button = MouseButton::Left;
  int command = 0;  // the menu command's id, as the platform carries it
  std::int64_t tick = 0;
  std::int64_t timeMs = 0;  // on the window system's clock (WindowHost::InputTimeMs)
};

}  // namespace wyrm
