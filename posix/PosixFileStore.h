// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "platform/FileStamp.h"
#include "platform/FileStore.h"
#include "posix/FileOps.h"
#include "posix/FolderLock.h"

namespace wyrm {

// Whether a write may put a new file where `path` leads (through any symbolic links): yes
// when nothing is there or a regular file the user may write; otherwise why not. Every
// writer of files asks this first, the game and its tools alike.
FileError CheckWriteTarget(const std::string& path);

// The file store on a POSIX file system, making its system calls through `FileOps` (the real
// ones unless a test hands in others).
//
// A read takes only a regular file, never blocks on a FIFO or a device, learns the size
// before reading and refuses a file over the caller's cap. A write first asks
// `CheckWriteTarget`, then builds the whole new file beside the old one, checks that every
// byte went out, flushes it, and only then renames it over the old file and syncs the
// folder; any failure removes the temporary file and leaves the old file exactly as it was.
class PosixFileStore : public FileStore {
 public:
  PosixFileStore() : PosixFileStore(SystemFileOps()) {}
  explicit PosixFileStore(FileOps& ops) : ops_(ops) {}

  FileBytes ReadFile(const std::string& path, std::size_t maxBytes) override;
  FileBytes ReadFileStart(const std::string& path, std::size_t count) override;
  FileError ReadFileInPieces(
      const std::string& path, std::size_t maxBytes, std::size_t pieceSize,
      const std::function<void(std::span<const std::uint8_t>)>& take) override;
  FileError WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool Exists(const std::string& path) override;
  std::vector<std::string> NamesIn(const std::string& folder) override;
  std::string CurrentDirectory() override;
  int RemoveUnfinishedWrites(const std::string& folder) override;
  FileStamp StampOf(const std::string& path) override;  // posix/FileStamp.cpp
  FileLock LockFor(const std::string& path) override;   // posix/FolderLock.cpp

  // How long LockFor waits for another writer (kFileLockWait unless a test wants less).
  void SetLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

 private:
  // ReadFileInPieces, of the file's first `count` bytes only.
  FileError ReadStart(const std::string& path, std::size_t maxBytes, std::size_t count,
                      std::size_t pieceSize,
                      const std::function<void(std::span<const std::uint8_t>)>& take);

  // The file system's own time of the game's latest write there, by device: a file whose
  // times are older than that by more than a step of those times cannot change unseen.
  void NoteWriteTime(const std::string& written);  // posix/FileStamp.cpp

  FileOps& ops_;
  std::chrono::milliseconds lockWait_ = kFileLockWait;
  std::map<std::uint64_t, std::int64_t> lastWriteNs_;
};

}  // namespace wyrm
