// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PreferencesFile.h"

#include <cstddef>
#include <utility>

#include "platform/FileLock.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "ui/PreferencesText.h"

namespace wyrm {

namespace {

// Far more than a player writes by hand; a larger file is not ours.
constexpr std::size_t kMaxPreferencesBytes = 64 * 1024;

std::string FolderOf(const std::string& path) {
  // "/a/b.conf" gives "/a"; a path without a slash comes back whole.
  return path.substr(0, path.rfind('/'));
}

}  // namespace

// A relative configHome is passed over: "conf" with home "/home/x" gives
// "/home/x/.config/wyrmpath/wyrmpath.conf".
std::optional<std::string> PreferencesPath(const char* configHome, const char* home) {
  std::string base;
  if (configHome && configHome[0] == '/')
    base = configHome;
  else if (home && home[0] == '/')
    base = std::string(home) + "/.config";
  else
    return {};
  return base + "/wyrmpath/wyrmpath.conf";
}

std::vector<std::string> PreferencesFile::Load(std::optional<std::string> path) {
  path_ = std::move(path);
  // Reset first, so that each early return below leaves the defaults in force.
  known_ = values_ = {};
  if (!path_) return {Tr("no home folder: the preferences are the defaults and are not kept")};
  FileBytes file = files_.ReadFile(*path_, kMaxPreferencesBytes);
  // Tested before the other errors, as a missing file is no fault and needs no warning.
  if (file.error.kind == FileError::Kind::NotFound) return {};
  if (file.error) return {Format(Tr("%1: %2; the defaults are used"), *path_, file.error.reason)};
  ReadPreferences read =
      ParsePreferences({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
  // A bad value counts as its default in both, so Save leaves that line alone until the value
  // changes.
  known_ = values_ = read.values;
  for (std::string& warning : read.warnings) warning = *path_ + ": " + warning;
  return read.warnings;
}

FileError PreferencesFile::Save(const Preferences& chosen) {
  // Set before anything can fail: the choice holds for this run even when it can't be written.
  values_ = chosen;
  if (!path_ || chosen == known_) return {};
  if (FileError error = files_.MakeFolders(FolderOf(*path_))) return error;
  // Held from before the read until the function returns, so reading, merging and writing are one
  // step to other copies that take the lock.
  FileLock lock = files_.LockFor(*path_);
  if (lock.error()) return lock.error();
  FileBytes file = files_.ReadFile(*path_, kMaxPreferencesBytes);
  // A missing file counts as empty text. Any other error stops here, as writing then would lose
  // the lines that couldn't be read.
  if (file.error && file.error.kind != FileError::Kind::NotFound) return file.error;
  const std::string_view now{reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
  // Only values that differ between known_ and chosen are rewritten: if sound was turned off here
  // while another copy turned fullscreen on, the file ends up with both.
  const std::string text = RewritePreferences(now, known_, chosen);
  if (FileError error = files_.WriteFile(
          *path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
    return error;
  // What another program set meanwhile counts from now on, as in the file.
  known_ = values_ = ParsePreferences(text).values;
  return {};
}

}  // namespace wyrm
