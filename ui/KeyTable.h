// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "platform/Keys.h"
#include "ui/Commands.h"

namespace wyrm {

// What a key does in the game window: nothing, turn the snake, or give a command (with the
// command's own rules for the countdown, a game in progress and the keyboard's repeat).
struct KeyAction {
  enum class What : std::uint8_t { Nothing, TurnLeft, TurnRight, Command };
  What what = What::Nothing;
  CommandId command = CommandId::NewGame;
  bool outsideGameOnly = false;
  bool repeats = true;
};

// The keys' meanings, one per key: the arrows turn, the commands' own keys give them. A
// player's choice can map any key to any of these.
class KeyTable {
 public:
  KeyTable() {
    Map(Key::Left, {KeyAction::What::TurnLeft});
    Map(Key::Right, {KeyAction::What::TurnRight});
    for (const Command& command : Commands())
      if (command.key)
        Map(command.key->key, {KeyAction::What::Command, command.id, command.key->outsideGameOnly,
                               command.key->repeats});
  }
  void Map(Key key, KeyAction action) { actions_[static_cast<int>(key)] = action; }
  const KeyAction& For(Key key) const { return actions_[static_cast<int>(key)]; }

 private:
  std::array<KeyAction, kKeyCount> actions_{};
};

}  // namespace wyrm
