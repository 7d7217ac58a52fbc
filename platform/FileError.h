// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace wyrm {

// The outcome of a file operation: ok, or why not, in words a player can read.
struct FileError {
  enum class Kind { None, NotFound, NotRegular, TooLarge, ReadFailed, WriteFailed, WriteProtected };
  Kind kind = Kind::None;
  std::string reason;
  explicit operator bool() const { return kind != Kind::None; }
};

}  // namespace wyrm
