// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "posix/FileOps.h"

namespace wyrm::test {

// The real system calls, except that the test can make one step of a file write go wrong:
// the N-th counted step fails with a fitting error, or the N-th write stops halfway. The
// counted steps are those a write can fail at: opening a file for writing, writing, flushing,
// closing a file opened for writing, and renaming. Reads pass straight through unless
// `failReadAt` picks one.
class FaultyFileOps : public FileOps {
 public:
  enum class Step { Open, Write, Fsync, Close, Rename };

  // Arms one fault (and clears the counters): step number `n` (1-based) fails.
  void FailAt(int n);
  // The n-th write writes half of what it was given; with `diskFull` every later write then
  // fails with ENOSPC until a file is removed (the cancelled file frees its space), else
  // later writes go through.
  void ShortWriteAt(int n, bool diskFull);
  // The n-th open for writing throws std::bad_alloc, as the file store's own allocation of
  // the temporary file's name just before it may.
  void OutOfMemoryAtOpen(int n);
  // The first open for writing of a path holding `name` fails, as when the temporary file of
  // that one file cannot be made; the game's other writes go through.
  void FailOpenOf(std::string name);
  // Disarms and clears the counters.
  void Reset();

  // What happened since the last arming.
  int steps = 0;                 // counted steps made
  int writes = 0;                // write calls made
  bool fired = false;            // the armed fault was reached
  std::vector<std::string> log;  // "open PATH", "write", "fsync", "close", "rename A B", ...
  int failReadAt = 0;            // read call number to fail with EIO (0: none)
  int reads = 0;

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, std::size_t size) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Stat(int fd, struct stat& info) override;
  int StatPath(const std::string& path, struct stat& info) override;
  int Fsync(int fd) override;
  int Chown(int fd, uid_t owner, gid_t group) override;
  int Chmod(int fd, mode_t mode) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int SyncFolder(const std::string& folder) override;

  static const char* Name(Step step);
  // The error a failing step reports: what the system says most often there.
  static int ErrorOf(Step step);

 private:
  // Counts a step and reports whether it is the one to fail.
  bool Fails(Step step);

  PosixFileOps real_;
  std::set<int> writing_;  // descriptors opened for writing
  int failAt_ = 0;
  int shortAt_ = 0;
  int outOfMemoryAt_ = 0;
  std::string failOpenOf_;
  int writeOpens_ = 0;
  bool diskFull_ = false;
  bool full_ = false;
};

}  // namespace wyrm::test
