// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/Format.h"

namespace wyrm {

// Replaces %1 to %9 in one pass over the pattern, so a %1 inside an argument is copied as it
// stands.
std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      const auto index = static_cast<std::size_t>(next - '1');
      // With two arguments, %2 gives index 1 and is replaced; %3 gives 2 and stays as written.
      if (next >= '1' && next <= '9' && index < args.size()) {
        text += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace wyrm
