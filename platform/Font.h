// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace wyrm {

// A font as the game asks for it. The platform picks the nearest real face: Helvetica is
// rarely installed, and fontconfig then offers the nearest sans face, or the nearest
// fixed-pitch one where that is asked for.
struct FontDescription {
  // What `pixelSize` measures.
  enum class Measure : std::uint8_t {
    LineHeight,       // a line of text, the face's leading included (a panel cell)
    CharacterHeight,  // the characters, without the leading
  };

  std::string family;  // empty: the platform's default face
  int pixelSize = 12;
  Measure measure = Measure::CharacterHeight;
  int weight = 400;  // 100 (thin) to 900 (black); 400 is normal
  bool fixedPitch = false;
};

}  // namespace wyrm
