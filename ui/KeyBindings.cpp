// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyBindings.h"

#include <array>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

struct ActionRow {
  std::string_view fileKey;
  std::string_view name;
  Key byTurns, byDirections;
  std::optional<Key> arrow;
};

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
  return false;
}

Key DefaultKey(BoundAction action, Steering steering) {
  const ActionRow& row = RowOf(action);
  return steering == Steering::Turns ? row.byTurns : row.byDirections;
}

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
    case Key::Space:
      return action != BoundAction::Continue;
    case Key::P:
      return action != BoundAction::Pause;
    default:
      return false;
  }
}

std::optional<std::string> RefusalOf(const Preferences& preferences, BoundAction action, Key key) {
  const std::string name(GameKeyName(key));
  if (IsReservedFor(key, action)) {
    if (key == Key::Space)
      return Format(Tr("%1 is kept for %2: press another key"), name, Tr("Continue"));
    if (key == Key::P) return Format(Tr("%1 is kept for %2: press another key"), name, Tr("Pause"));
    return Format(Tr("%1 is kept for the game's own use: press another key"), name);
  }
  for (Steering steering : kSteerings) {
    if (!ActsUnder(action, steering)) continue;
    for (int other = 0; other < kBoundActionCount; ++other) {
      const auto b = static_cast<BoundAction>(other);
      if (b == action || !ActsUnder(b, steering)) continue;
      if (BoundKey(preferences, b, steering) == key ||
          (steering == Steering::Directions && ArrowOf(b) == key))
        return Format(Tr("%1 is already the key of %2: press another key"), name, ActionName(b));
    }
  }
  return std::nullopt;
}

std::string AltRefusal() {
  return Tr("Alt and its letters are kept for the menus: press another key");
}

std::string ActionName(BoundAction action) {
  return Tr(RowOf(action).name);
}

std::string_view ActionFileKey(BoundAction action) {
  return RowOf(action).fileKey;
}

}  // namespace wyrm
