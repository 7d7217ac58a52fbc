// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/FileNames.h"

#include <cstddef>

#include "posix/Translation.h"

namespace wyrm {
namespace {

// Names are checked against a fixed set of ASCII characters before they go into a path, extensions
// are compared without regard to ASCII letter case, and paths are put together by plain joining,
// with no check of their own.
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

}  // namespace

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return Tr("The name is empty.");
  if (name.size() > kMaxNameLength) return Tr("The name is longer than 8 characters.");
  for (char c : name)
    if (!IsNameChar(c))
      return Tr(
          "Use only letters, digits, \"_\" and \"-\" in the name (no spaces, dots or slashes).");
  return std::nullopt;
}

bool EndsInExtension(std::string_view fileName, std::string_view extension) {
  // The sizes are unsigned, so for a shorter name the subtraction below would wrap round and
  // substr would throw.
  if (fileName.size() < extension.size()) return false;
  const std::string_view end = fileName.substr(fileName.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = end[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != extension[i]) return false;
  }
  return true;
}

std::string PathInHome(std::string_view home, std::string_view name, std::string_view extension) {
  std::string path(home);
  // A home of "/" gives "/race.set" without a doubled slash; an empty home gives a path from the
  // root.
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  path += extension;
  return path;
}

}  // namespace wyrm
