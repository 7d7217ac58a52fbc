// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered places of a translated text: Format(Tr("Cannot open %1: %2"), path, why).
// %1 to %9 each take their argument wherever the translation puts them, as often as it does;
// a place with no argument stays as written, so a mistake shows.
namespace wyrm {

std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> args);

namespace format_detail {
inline std::string_view AsText(std::string_view text) {
  return text;
}
inline std::string_view AsText(const std::string& text) {
  return text;
}
inline std::string_view AsText(const char* text) {
  return text;
}
template <std::integral Number>
requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) std::string
    AsText(Number number) {
  return std::to_string(number);
}
}  // namespace format_detail

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  // Numbers become text first; the strings live until the end of this call.
  return [&](const auto&... texts) {
    return FormatList(pattern, {std::string_view(texts)...});
  }(format_detail::AsText(args)...);
}

}  // namespace wyrm
