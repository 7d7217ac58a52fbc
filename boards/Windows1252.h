// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyrm {

// The single-byte code page of the names kept in the game's records (player, game and set
// names in their 9-byte fields): ASCII, then the Windows-1252 letters and signs in 0x80 to
// 0x9F, then Latin-1 from 0xA0. Everything else in the game speaks UTF-8; these convert a
// field's bytes where a name is shown and a typed name where it is stored.

// The byte that holds `c`, or nothing when the code page has no place for it.
std::optional<unsigned char> Windows1252Byte(char32_t c);

// The text of Windows-1252 bytes in UTF-8. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out as the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// The text of Windows-1252 bytes as the player sees and hears it: the five unassigned bytes
// are "?", as a control character is drawn as nothing and said as nothing or as a code. For
// showing only: the bytes themselves stay as the file has them.
std::string Windows1252ToShown(std::string_view bytes);

// UTF-8 text in Windows-1252 bytes. A character the code page cannot hold, and a broken
// UTF-8 sequence, become "?".
std::string Utf8ToWindows1252(std::string_view text);

// The characters of UTF-8 text, one code point each; a broken sequence gives U+FFFD for its
// first byte.
std::u32string Utf8CodePoints(std::string_view text);

}  // namespace wyrm
