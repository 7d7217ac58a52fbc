// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <variant>

namespace wyrm {

// Plain pixel geometry and colour shared by the game and every platform back end.
struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// A rectangle by its top-left corner and size; right and bottom edges are excluded.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kShadeGreen{0, 191, 0};

// Colours the desktop decides; the game names them and the platform resolves them.
enum class SystemColor : std::uint8_t {
  Menu,    // the game window's background
  Window,  // the board editor's background
};

// A window's background: a colour the desktop decides, or one of the window's own that stays
// the same under every theme.
using Background = std::variant<SystemColor, Rgb>;

}  // namespace wyrm
