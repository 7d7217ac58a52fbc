// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

#include "platform/FileStore.h"

namespace wyrm {

// The exclusive lock that every copy of the game and `wyrmset` hold while they read a file,
// change it and write it back, so that two writers follow one another instead of one undoing
// the other. It is an advisory lock (flock) on the folder that holds the file, reached through
// any symbolic links: it makes no file of its own, and works for files that do not exist yet.
// Held from a successful `Take` until the object goes.
class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Tries for the lock for `path`'s folder until `wait` has passed. A folder that is missing
  // or may not be opened gives no lock and no error: the write that follows fails there too,
  // and says why in the player's words.
  static FileLock Take(const std::string& path, std::chrono::milliseconds wait);

  bool held() const { return fd_ >= 0; }
  // Why the lock could not be had; none when it is held or the folder cannot be opened.
  const FileError& error() const { return error_; }

 private:
  int fd_ = -1;
  FileError error_;
};

// How long a game or wyrmset waits for another writer to finish: a write of the largest set
// takes well under a second.
inline constexpr std::chrono::milliseconds kFileLockWait{2000};

}  // namespace wyrm
