// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyBindings.h"

#include <array>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

// Decides which key each of the player's actions answers to, and whether a newly pressed key may
// be given to one. One table holds an action's preferences key, its name, a default key for each
// steering and, for the four directions, a fixed arrow; the lookups read their row through RowOf.
// A key the player chose wins over the default under both steerings. RefusalOf builds on the other
// functions: reserved keys are turned away first, then keys that would clash with another action
// under a steering where both act.
struct ActionRow {
  std::string_view fileKey;
  std::string_view name;
  Key byTurns, byDirections;
  // Counts beside the bound key, so choosing another key for a direction does not free its arrow.
  std::optional<Key> arrow;
};

// RowOf indexes this by the action's numeric value, so the rows must stand in the order of
// BoundAction's enumerators.
constexpr std::array<ActionRow, kBoundActionCount> kActions{{
    {"key-turn-left", TrNoop("Turn left"), Key::Left, Key::Left, std::nullopt},
    {"key-turn-right", TrNoop("Turn right"), Key::Right, Key::Right, std::nullopt},
    {"key-pause", TrNoop("Pause"), Key::Up, Key::P, std::nullopt},
    {"key-continue", TrNoop("Continue"), Key::Down, Key::Space, std::nullopt},
    {"key-go-up", TrNoop("Go up"), Key::W, Key::W, Key::Up},
    {"key-go-left", TrNoop("Go left"), Key::A, Key::A, Key::Left},
    {"key-go-down", TrNoop("Go down"), Key::S, Key::S, Key::Down},
    {"key-go-right", TrNoop("Go right"), Key::D, Key::D, Key::Right},
}};

const ActionRow& RowOf(BoundAction action) {
  return kActions[static_cast<std::size_t>(action)];
}

constexpr std::array kSteerings{Steering::Turns, Steering::Directions};

// The names that are words, which the player reads in their own language; the others
// (letters, digits, F1 ...) read the same in every language.
constexpr const char* kKeyWords[] = {
    TrNoopIn("key name", "Space"),
    TrNoopIn("key name", "Page Up"),
    TrNoopIn("key name", "Page Down"),
    TrNoopIn("key name", "Left"),
    TrNoopIn("key name", "Up"),
    TrNoopIn("key name", "Right"),
    TrNoopIn("key name", "Down"),
    TrNoopIn("key name", "Insert"),
    TrNoopIn("key name", "Delete"),
    TrNoopIn("key name", "Escape"),
    TrNoopIn("key name", "Plus"),
    TrNoopIn("key name", "Minus"),
    TrNoopIn("key name", "Home"),
    TrNoopIn("key name", "End"),
    TrNoopIn("key name", "Backspace"),
    TrNoopIn("key name", "Comma"),
    TrNoopIn("key name", "Period"),
    TrNoopIn("key name", "Semicolon"),
    TrNoopIn("key name", "Colon"),
    TrNoopIn("key name", "Slash"),
    TrNoopIn("key name", "Backslash"),
    TrNoopIn("key name", "Apostrophe"),
    TrNoopIn("key name", "Quote"),
    TrNoopIn("key name", "Grave"),
    TrNoopIn("key name", "Left Bracket"),
    TrNoopIn("key name", "Right Bracket"),
    TrNoopIn("key name", "Left Brace"),
    TrNoopIn("key name", "Right Brace"),
    TrNoopIn("key name", "Left Parenthesis"),
    TrNoopIn("key name", "Right Parenthesis"),
    TrNoopIn("key name", "Less"),
    TrNoopIn("key name", "Greater"),
    TrNoopIn("key name", "Equal"),
    TrNoopIn("key name", "Exclamation"),
    TrNoopIn("key name", "Question"),
    TrNoopIn("key name", "Number Sign"),
    TrNoopIn("key name", "Dollar"),
    TrNoopIn("key name", "Percent"),
    TrNoopIn("key name", "Ampersand"),
    TrNoopIn("key name", "Asterisk"),
    TrNoopIn("key name", "Underscore"),
    TrNoopIn("key name", "At"),
    TrNoopIn("key name", "Caret"),
    TrNoopIn("key name", "Bar"),
    TrNoopIn("key name", "Tilde"),
    TrNoopIn("key name", "Tab"),
    TrNoopIn("key name", "Return"),
    TrNoopIn("key name", "Alt"),
};

}  // namespace

bool ActsUnder(BoundAction action, Steering steering) {
  switch (action) {
    case BoundAction::TurnLeft:
    case BoundAction::TurnRight:
      return steering == Steering::Turns;
    case BoundAction::Pause:
    case BoundAction::Continue:
      return true;
    case BoundAction::GoUp:
    case BoundAction::GoLeft:
    case BoundAction::GoDown:
    case BoundAction::GoRight:
      return steering == Steering::Directions;
  }
  // Reached only by a value that matches no case above; it acts under neither steering.
  return false;
}

Key DefaultKey(BoundAction action, Steering steering) {
  const ActionRow& row = RowOf(action);
  return steering == Steering::Turns ? row.byTurns : row.byDirections;
}

// The choice is stored without a steering. Pause with nothing chosen is Up under Turns and P under
// Directions; once a key is chosen, it is that key under both.
Key BoundKey(const Preferences& preferences, BoundAction action, Steering steering) {
  return preferences.KeyFor(action).value_or(DefaultKey(action, steering));
}

std::optional<Key> ArrowOf(BoundAction action) {
  return RowOf(action).arrow;
}

bool IsReservedFor(Key key, BoundAction action) {
  switch (key) {
    case Key::Escape:
    case Key::Tab:
    case Key::Return:
    case Key::Alt:
    case Key::F10:
    case Key::F11:
    case Key::PageUp:
    case Key::PageDown:
    case Key::Insert:
    case Key::Delete:
    case Key::Plus:
    case Key::Minus:
      return true;
    // Space and P are held for one action each, whatever the steering: Continue may take Space
    // even under Turns, where its default is Down.
    case Key::Space:
      return action != BoundAction::Continue;
    case Key::P:
      return action != BoundAction::Pause;
    default:
      return false;
  }
}

// Returns the message to show, or nothing when the key may be taken. Preferences are only read;
// storing the key is left to the caller.
std::optional<std::string> RefusalOf(const Preferences& preferences, BoundAction action, Key key) {
  const std::string name = ShownKeyName(key);
  if (IsReservedFor(key, action)) {
    if (key == Key::Space)
      return Format(Tr("%1 is kept for %2: press another key"), name, Tr("Continue"));
    if (key == Key::P) return Format(Tr("%1 is kept for %2: press another key"), name, Tr("Pause"));
    return Format(Tr("%1 is kept for the game's own use: press another key"), name);
  }
  // Both steerings are tried, not just the one in use, because the chosen key will hold under
  // both. Up for Pause passes under Turns, but under Directions it is the arrow of Go up, so it is
  // refused.
  for (Steering steering : kSteerings) {
    if (!ActsUnder(action, steering)) continue;
    for (int other = 0; other < kBoundActionCount; ++other) {
      const auto b = static_cast<BoundAction>(other);
      // Skipping the action itself lets it keep its present key. Actions that never act together
      // may share one: Turn left and Go left can both be A.
      if (b == action || !ActsUnder(b, steering)) continue;
      if (BoundKey(preferences, b, steering) == key ||
          (steering == Steering::Directions && ArrowOf(b) == key))
        return Format(Tr("%1 is already the key of %2: press another key"), name, ActionName(b));
    }
  }
  return std::nullopt;
}

std::string ShownKeyName(Key key) {
  const std::string_view name = GameKeyName(key);
  // Only a name listed in kKeyWords is looked up for translation, under the same "key name"
  // context it was marked with; any other is returned unchanged.
  for (std::string_view word : kKeyWords)
    if (word == name) return TrIn("key name", name);
  return std::string(name);
}

std::string AltRefusal() {
  return Tr("Alt and its letters are kept for the menus: press another key");
}

std::string ActionName(BoundAction action) {
  return Tr(RowOf(action).name);
}

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view ActionFileKey(BoundAction action) {
  return RowOf(action).fileKey;
}

}  // namespace wyrm
