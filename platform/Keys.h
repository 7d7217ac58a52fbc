// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// Key codes as the game's key table knows them; each back end maps its own keys to these.
namespace vk {
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21;  // Page Up
inline constexpr int Next = 0x22;   // Page Down
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int F10 = 0x79;
// Letters are their capitals' codes.
inline constexpr int Y = 'Y';
inline constexpr int Z = 'Z';
}  // namespace vk

// The modifier keys held down with a key, as bits.
namespace keymod {
inline constexpr unsigned Shift = 1;
inline constexpr unsigned Control = 2;
}  // namespace keymod

}  // namespace wyrm
