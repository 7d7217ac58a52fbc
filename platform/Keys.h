// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// The keys the game's key tables know; each back end maps its own keys to these and leaves
// every other key alone.
enum class Key {
  Space,
  PageUp,
  PageDown,
  Left,
  Up,
  Right,
  Down,
  Insert,
  Delete,
  F10,
  F11,
  Escape,
  Plus,
  Minus,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

// How many keys there are, for tables indexed by key.
inline constexpr int kKeyCount = static_cast<int>(Key::Z) + 1;

// The modifier keys held down with a key; they combine with |.
enum class Modifiers : unsigned { None = 0, Shift = 1, Control = 2 };

constexpr Modifiers operator|(Modifiers a, Modifiers b) {
  return static_cast<Modifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr Modifiers& operator|=(Modifiers& a, Modifiers b) {
  return a = a | b;
}

}  // namespace wyrm
