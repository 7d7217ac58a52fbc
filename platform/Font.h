// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace wyrm {

// PitchAndFamily: the pitch in the low bits, the family in the high ones.
inline constexpr std::uint8_t kFixedPitch = 0x01;
inline constexpr std::uint8_t kFamilyModern = 0x30;  // fixed-pitch faces

// The logical font description the panel text is made from. Field for field the record the
// game has always filled; the platform picks the nearest real font (Helvetica rarely exists).
struct LogFont {
  std::int16_t Height = 0;  // positive: cell height in pixels, internal leading included
  std::int16_t Width = 0;
  std::int16_t Escapement = 0;
  std::int16_t Orientation = 0;
  std::int16_t Weight = 0;  // 400 is normal
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;  // 2 is proof quality
  std::uint8_t PitchAndFamily = 0;
  char FaceName[32] = {};
};

}  // namespace wyrm
