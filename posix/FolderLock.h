// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

#include "platform/FileLock.h"

namespace wyrm {

// The writers' lock (platform/FileLock.h) on POSIX: an advisory lock (flock) on the folder that
// holds the file, reached through any symbolic links. It makes no file of its own, and works
// for files that do not exist yet. Closing the folder lets go of it.
class FolderLock : public FileLock::Hold {
 public:
  ~FolderLock() override;

  // Tries for the lock for `path`'s folder until `wait` has passed. A folder that is missing
  // or may not be opened gives no lock and no error: the write that follows fails there too,
  // and says why in the player's words.
  static FileLock Take(const std::string& path, std::chrono::milliseconds wait);

 private:
  FolderLock() = default;

  int fd_ = -1;
};

// How long a game or wyrmset waits for another writer to finish: a write of the largest set
// takes well under a second.
inline constexpr std::chrono::milliseconds kFileLockWait{2000};

}  // namespace wyrm
