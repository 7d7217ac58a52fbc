// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wyrm {

inline constexpr std::size_t kNameBytes = 9;  // 8 characters and the NUL

// A name as the score and saved-game files keep it: 9 bytes, the text ending at the first NUL.
// The fields hold one byte per character, in Windows-1252 (boards/Windows1252.h); these two
// see only the bytes.
using NameField = std::array<char, kNameBytes>;

// The text of a name field up to its first NUL, never past the field.
std::string FieldText(const NameField& field);
// Sets a name field to `text` and zeroes the bytes after it. The text ends at a NUL it holds
// and is cut to 8 bytes.
void SetFieldText(NameField& field, std::string_view text);

}  // namespace wyrm
