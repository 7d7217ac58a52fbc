// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Preferences.h"

namespace wyrm {

// The preferences file's text: plain `key = value` lines a player may edit, `#` comments.
// Reading never fails: a bad line or value gives that key's default and a warning, and of a
// key given twice the last counts.
struct ReadPreferences {
  Preferences values;
  // One line each, naming the line of the file ("line 3: ...").
  std::vector<std::string> warnings;
};

ReadPreferences ParsePreferences(std::string_view text);

// `text` with the keys whose value differs between `before` and `after` set to `after`'s,
// every other line kept as it stands, so another program's change of another key survives.
// A key the text gives twice keeps only its last line; a key it lacks is added at the end.
std::string RewritePreferences(std::string_view text, const Preferences& before,
                               const Preferences& after);

}  // namespace wyrm
