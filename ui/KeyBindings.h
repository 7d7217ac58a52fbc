// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Keys.h"
#include "ui/Preferences.h"

namespace wyrm {

// Whether `action` has a key in play under `steering`: the turns steering by turns, the four
// ways steering by directions, Pause and Continue always.
bool ActsUnder(BoundAction action, Steering steering);

// The key an action has when the player gave it none: the arrows and Up / Down for Pause and
// Continue steering by turns; W A S D beside the arrows, and P and Space, steering by
// directions.
Key DefaultKey(BoundAction action, Steering steering);

// The key the action has under `steering`: the player's own, else the default.
Key BoundKey(const Preferences& preferences, BoundAction action, Steering steering);

// The arrow that points the way of a Go action; the arrows point the way whatever the player
// binds beside them.
std::optional<Key> ArrowOf(BoundAction action);

// Whether the game keeps `key` for itself, so no action but its own may have it: Escape, Tab,
// Return, Alt, the board keys, F11 and the replay keys always; Space but for Continue, P but
// for Pause.
bool IsReservedFor(Key key, BoundAction action);

// Why `key` cannot be bound to `action` in `preferences`, in the player's words; none where
// it can. Refused are a reserved key and a key another action has under a steering in which
// both act.
std::optional<std::string> RefusalOf(const Preferences& preferences, BoundAction action, Key key);
// The word for Alt held with a key: the menus' letters are Alt's.
std::string AltRefusal();

// A key's name as the player reads it: its words in the player's language ("Links" for Left
// in German), a letter or digit as it is. The file keeps the game's own (GameKeyName).
std::string ShownKeyName(Key key);

// The action's name in the player's words ("Turn left").
std::string ActionName(BoundAction action);
// The action's key in the preferences file ("key-turn-left").
std::string_view ActionFileKey(BoundAction action);

}  // namespace wyrm
