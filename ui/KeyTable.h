// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "boards/CellCode.h"
#include "platform/Keys.h"
#include "ui/Commands.h"
#include "ui/KeyBindings.h"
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
// as on the rest of the desktop; the player's own keys (ui/KeyBindings.h) take the place of
// the turns', the letters', Pause's and Continue's.
class KeyTable {
 public:
  explicit KeyTable(const Preferences& preferences = {}) {
    const Steering steering = preferences.steering;
    auto bound = [&](BoundAction action) { return BoundKey(preferences, action, steering); };
    if (steering == Steering::Directions) {
      struct Way {
        BoundAction action;
        Direction way;
      };
      for (Way w :
           {Way{BoundAction::GoUp, Direction::Up}, Way{BoundAction::GoLeft, Direction::Left},
            Way{BoundAction::GoDown, Direction::Down}, Way{BoundAction::GoRight, Direction::Right}})
        for (Key key : {*ArrowOf(w.action), bound(w.action)})
          Map(key, {.what = KeyAction::What::Go, .way = w.way});
    } else {
      Map(bound(BoundAction::TurnLeft), {KeyAction::What::TurnLeft});
      Map(bound(BoundAction::TurnRight), {KeyAction::What::TurnRight});
    }
    for (const Command& command : Commands()) {
      if (!command.key) continue;
      Key key = command.key->key;
      if (command.id == CommandId::Pause) key = bound(BoundAction::Pause);
      if (command.id == CommandId::Continue) key = bound(BoundAction::Continue);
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
