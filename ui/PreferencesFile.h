// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "ui/Preferences.h"

namespace wyrm {

// Where the preferences file is, as the XDG rules say: under $XDG_CONFIG_HOME when that is an
// absolute path, else under $HOME/.config; none without an absolute home. Either may be null.
std::optional<std::string> PreferencesPath(const char* configHome, const char* home);

// The player's preferences with their file. `Load` reads them at the start; `Save` writes
// the player's choice, only when it changes a value, applying the changed keys to the file as
// it is now under the folder's lock, so another copy's change of another key survives.
class PreferencesFile {
 public:
  explicit PreferencesFile(FileStore& files) : files_(files) {}

  // Reads the file at `path`; with none, the defaults are kept in memory only. Returns the
  // warnings, each one line naming the file; a missing file gives none.
  std::vector<std::string> Load(std::optional<std::string> path);
  FileError Save(const Preferences& chosen);

  const Preferences& Values() const { return values_; }

 private:
  FileStore& files_;
  std::optional<std::string> path_;
  Preferences values_;
  // What the file held when last read or written: a failed write is tried again at the next.
  Preferences known_;
};

}  // namespace wyrm
