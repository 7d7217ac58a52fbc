// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Windows1252.h"

#include <array>

namespace wyrm {
namespace {

// Converts between Windows-1252 bytes and UTF-8, with single code points as the step between.
// Outward, CharOfByte maps each byte and AppendUtf8 writes the result; inward, Utf8CodePoints
// decodes the text and Windows1252Byte finds each character's byte. Both ways rest on
// kHighControls, so a byte's character maps back to that byte.
constexpr char32_t kUnassigned = 0;  // the byte stands for the control character of its number

// 0x80 to 0x9F: the only part of the code page that differs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC,      kUnassigned, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,       // 80-87
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, kUnassigned, 0x017D, kUnassigned,  // 88-8F
    kUnassigned, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,       // 90-97
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, kUnassigned, 0x017E, 0x0178,       // 98-9F
};

char32_t CharOfByte(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  char32_t c = kHighControls[byte - 0x80];
  return c == kUnassigned ? byte : c;
}

// Writes at most three bytes, so `c` must not exceed U+FFFF; the table's values stay below that.
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::optional<unsigned char> Windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // Searching through CharOfByte keeps this the exact inverse: U+20AC gives 0x80 and U+0081 gives
  // 0x81, but U+0080 gives nothing, as its byte means U+20AC.
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (CharOfByte(static_cast<unsigned char>(byte)) == c) return static_cast<unsigned char>(byte);
  return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char byte : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(byte)));
  return out;
}

std::string Windows1252ToShown(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char byte : bytes) {
    auto b = static_cast<unsigned char>(byte);
    // Asks the table itself, because CharOfByte has already replaced kUnassigned with the byte's
    // number.
    bool unassigned = b >= 0x80 && b < 0xA0 && kHighControls[b - 0x80] == kUnassigned;
    AppendUtf8(out, unassigned ? U'?' : CharOfByte(b));
  }
  return out;
}

std::u32string Utf8CodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // The mask strips the length marker: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // Checked before the loop, so no continuation byte is read past the end.
    bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; whole && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      whole = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are as broken as a cut sequence.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (whole && (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
      whole = false;
    if (!whole) {
      out += U'\uFFFD';
      // Only one byte is skipped, so E2 41 still yields the "A" after its U+FFFD, while a cut E2
      // 82 yields two.
      ++i;
      continue;
    }
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  for (char32_t c : Utf8CodePoints(text)) {
    std::optional<unsigned char> byte = Windows1252Byte(c);
    // U+FFFD has no byte either, so broken input also ends here as "?".
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace wyrm
