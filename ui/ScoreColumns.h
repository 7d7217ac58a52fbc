// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "platform/Font.h"
#include "posix/Translation.h"

namespace wyrm {

// The five columns of the top scores list, each with its heading and its extent across the
// 300-pixel window. The list is set in a fixed-pitch face, so the widest name takes no more
// room than any other, and each column is as wide as the longest text it can be given: a name
// of 9 bytes (a field without its NUL), a score of 11 characters ("%10" with a sign), the
// heading "Level", a board number of 6 ("-32768") and a time of 10. At 11 pixels a character
// of the face is 6.6 pixels wide, so the five columns share the window's width between them,
// and a heading must fit the column it heads.
struct ScoreColumn {
  const char* heading;
  int left;
  int right;  // the first pixel past the column
  int Centre() const { return (left + right) / 2; }
};

// The headings' context in the catalogue: "Board" and "Time" say other things elsewhere.
inline constexpr char kScoreColumnContext[] = "top scores column";

inline constexpr std::array<ScoreColumn, 5> kScoreColumns = {{
    // TRANSLATORS: the top scores' heading over the names, 62 pixels wide: at most 9
    // characters.
    {TrNoopIn("top scores column", "Name"), 2, 64},
    // TRANSLATORS: the top scores' heading over the scores, 74 pixels wide: at most 11
    // characters.
    {TrNoopIn("top scores column", "Score"), 68, 142},
    // TRANSLATORS: the top scores' heading over the levels, 34 pixels wide: at most 5
    // characters; abbreviate where the word is longer.
    {TrNoopIn("top scores column", "Level"), 146, 180},
    // TRANSLATORS: the top scores' heading over the board numbers, 40 pixels wide: at most 6
    // characters; abbreviate where the word is longer.
    {TrNoopIn("top scores column", "Board"), 184, 224},
    // TRANSLATORS: the top scores' heading over the times in seconds, 68 pixels wide: at most
    // 10 characters.
    {TrNoopIn("top scores column", "Time"), 228, 296},
}};

inline FontDescription ScoreListFont() {
  return {.family = "DejaVu Sans Mono", .pixelSize = 11, .fixedPitch = true};
}

}  // namespace wyrm
