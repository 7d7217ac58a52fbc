// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "boards/CellCode.h"
#include "platform/Keys.h"
#include "ui/Commands.h"
#include "ui/Preferences.h"

namespace wyrm {

// What a key does in the game window: nothing, turn the snake, give a command (with the
// command's own rules for the countdown, a game in progress and the keyboard's repeat), or
// take the window in or out of full screen (at any moment, once per press).
struct KeyAction {
  enum class What : std::uint8_t { Nothing, TurnLeft, TurnRight, Go, Command, FullScreen };
  What what = What::Nothing;
  CommandId command = CommandId::NewGame;
  bool outsideGameOnly = false;
  bool repeats = true;
  Direction way = Direction::Up;  // where Go points the snake
};

// The keys' meanings, one per key: the arrows turn (steering by turns) or point the way
// (steering by directions, with W A S D beside them and Pause and Continue moved to P and
// Space), the commands' own keys give them, and F11 takes the window in or out of full screen
// as on the rest of the desktop. A player's choice can map any key to any of these.
class KeyTable {
 public:
  explicit KeyTable(Steering steering = Steering::Turns) {
    const bool directions = steering == Steering::Directions;
    if (directions) {
      struct Way {
        Key arrow, letter;
        Direction way;
      };
      for (Way w :
           {Way{Key::Up, Key::W, Direction::Up}, Way{Key::Left, Key::A, Direction::Left},
            Way{Key::Down, Key::S, Direction::Down}, Way{Key::Right, Key::D, Direction::Right}})
        for (Key key : {w.arrow, w.letter}) Map(key, {.what = KeyAction::What::Go, .way = w.way});
    } else {
      Map(Key::Left, {KeyAction::What::TurnLeft});
      Map(Key::Right, {KeyAction::What::TurnRight});
    }
    for (const Command& command : Commands()) {
      if (!command.key) continue;
      Key key = command.key->key;
      if (directions && command.id == CommandId::Pause) key = Key::P;
      if (directions && command.id == CommandId::Continue) key = Key::Space;
      Map(key, {.what = KeyAction::What::Command,
                .command = command.id,
                .outsideGameOnly = command.key->outsideGameOnly,
                .repeats = command.key->repeats});
    }
    Map(Key::F11, {.what = KeyAction::What::FullScreen, .repeats = false});
  }
  void Map(Key key, KeyAction action) { actions_[static_cast<int>(key)] = action; }
  const KeyAction& For(Key key) const { return actions_[static_cast<int>(key)]; }

 private:
  std::array<KeyAction, kKeyCount> actions_{};
};

}  // namespace wyrm
