// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wyrm {

inline constexpr std::size_t kMaxNameLength = 8;

// Names that become file names in HomeDir: a new set's name, a saved game's name, and the set
// name a saved game carries. Valid are 1 to 8 characters of A-Z, a-z, 0-9, "_" and "-": no
// separators, no dots (a set's name ends at its first dot), no blanks or control characters.
// Returns why a name is refused, or nothing when it is valid.
std::optional<std::string> NameProblem(std::string_view name);
inline bool IsValidName(std::string_view name) {
  return !NameProblem(name).has_value();
}

// Whether `fileName` ends in `extension` (given in lower case) in any letter case of A-Z, as
// "race.SET" ends in ".set".
bool EndsInExtension(std::string_view fileName, std::string_view extension);

// HomeDir + "/" + name + extension, for a name that passed NameProblem.
std::string PathInHome(std::string_view home, std::string_view name, std::string_view extension);

}  // namespace wyrm
