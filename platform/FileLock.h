// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <utility>

#include "platform/FileError.h"

namespace wyrm {

// The lock that every writer of a file (each copy of the game, `wyrmset`) holds while it reads
// the file, changes it and writes it back, so that two writers follow one another instead of
// one undoing the other. `FileStore::LockFor` hands it out; it is held until the object goes.
// What keeps it taken is the file store's own `Hold`.
class FileLock {
 public:
  class Hold {
   public:
    Hold() = default;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    // Lets go of the lock.
    virtual ~Hold() = default;
  };

  // No lock and no error: the write that follows fails too and says why in its own words.
  FileLock() = default;
  explicit FileLock(std::unique_ptr<Hold> hold) : hold_(std::move(hold)) {}
  // No lock, for the reason given.
  explicit FileLock(FileError error) : error_(std::move(error)) {}

  bool held() const { return hold_ != nullptr; }
  // Why the lock could not be had; none when it is held.
  const FileError& error() const { return error_; }

 private:
  std::unique_ptr<Hold> hold_;
  FileError error_;
};

}  // namespace wyrm
