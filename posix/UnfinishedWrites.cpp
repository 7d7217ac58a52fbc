// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/UnfinishedWrites.h"

#include <charconv>
#include <climits>

namespace wyrm {
namespace {

constexpr std::string_view kMark = ".wyrmpath-unfinished-";
// The longest name a folder entry may have (NAME_MAX on Linux's file systems), and the room
// the target's name may take in it beside the dot, the mark and the two largest numbers.
constexpr std::size_t kNameMax = 255;
constexpr std::size_t kRoomForTheName = kNameMax - 1 - kMark.size() - 10 - 1 - 10;

// The target's name, cut to the room there is, and never in the middle of a UTF-8 character,
// so that a file manager still shows the leftover's name as text.
std::string_view NamePart(std::string_view name) {
  if (name.size() <= kRoomForTheName) return name;
  std::size_t end = kRoomForTheName;
  while (end > 1 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// Digits only, none of them a leading zero, and in range.
std::optional<long> Number(std::string_view digits) {
  if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view FileNameOf(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string UnfinishedWritePath(const std::string& targetPath, long pid, unsigned count) {
  std::string_view name = FileNameOf(targetPath);
  std::string folder = targetPath.substr(0, targetPath.size() - name.size());
  return folder + "." + std::string(NamePart(name)) + std::string(kMark) + std::to_string(pid) +
         "-" + std::to_string(count);
}

std::optional<long> UnfinishedWriteOwner(std::string_view fileName) {
  // "." NAME MARK PID "-" COUNT, with a name of at least one character.
  if (fileName.size() < 2 || fileName[0] != '.') return std::nullopt;
  auto mark = fileName.rfind(kMark);
  if (mark == std::string_view::npos || mark < 2) return std::nullopt;
  std::string_view tail = fileName.substr(mark + kMark.size());
  auto dash = tail.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::optional<long> pid = Number(tail.substr(0, dash));
  std::optional<long> count = Number(tail.substr(dash + 1));
  if (!pid || !count || *pid <= 0 || *pid > INT_MAX || *count > UINT_MAX) return std::nullopt;
  return pid;
}

}  // namespace wyrm
