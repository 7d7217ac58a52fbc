// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FaultyFileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace wyrm::test {

// Clears whatever was armed before, so the arming methods never stack: the last one called wins.
// Counting restarts at zero, so `n` is relative to this call. Since `Fails` increments before it
// compares, an `n` of 0 matches no step.
void FaultyFileOps::FailAt(int n) {
  Reset();
  failAt_ = n;
}

void FaultyFileOps::ShortWriteAt(int n, bool diskFull) {
  Reset();
  shortAt_ = n;
  diskFull_ = diskFull;
}

void FaultyFileOps::OutOfMemoryAtOpen(int n) {
  Reset();
  outOfMemoryAt_ = n;
}

void FaultyFileOps::FailOpenOf(std::string name) {
  Reset();
  failOpenOf_ = std::move(name);
}

// Leaves `writing_` alone, so a descriptor still open for writing has its close counted after
// re-arming. `failReadAt` is cleared too, so a test must set it after arming, not before.
void FaultyFileOps::Reset() {
  steps = writes = reads = 0;
  fired = full_ = diskFull_ = false;
  failAt_ = shortAt_ = failReadAt = outOfMemoryAt_ = writeOpens_ = 0;
  failOpenOf_.clear();
  log.clear();
}

const char* FaultyFileOps::Name(Step step) {
  switch (step) {
    case Step::Open:
      return "open";
    case Step::Write:
      return "write";
    case Step::Fsync:
      return "fsync";
    case Step::Close:
      return "close";
    case Step::Rename:
      return "rename";
  }
  return "?";
}

int FaultyFileOps::ErrorOf(Step step) {
  switch (step) {
    case Step::Open:
      return EACCES;
    case Step::Write:
      return ENOSPC;
    case Step::Fsync:
    case Step::Close:
      return EIO;
    case Step::Rename:
      return EBUSY;
  }
  return EIO;
}

// Matches by equality, so the fault fires once and later steps go through. With `FailAt(3)` and
// the steps open, write, fsync, the first two reach the system and the fsync fails with EIO.
bool FaultyFileOps::Fails(Step step) {
  ++steps;
  if (steps != failAt_) return false;
  fired = true;
  log.push_back(std::string("FAIL ") + Name(step));
  // Set after the log entry, whose allocation could otherwise disturb errno.
  errno = ErrorOf(step);
  return true;
}

int FaultyFileOps::Open(const std::string& path, int flags, mode_t mode) {
  bool forWriting = (flags & (O_WRONLY | O_RDWR)) != 0;
  log.push_back("open " + path);
  // Throws before `Fails` runs, so this open is missing from `steps`.
  if (forWriting && ++writeOpens_ == outOfMemoryAt_) {
    fired = true;
    log.push_back("FAIL out of memory");
    throw std::bad_alloc();
  }
  if (forWriting && Fails(Step::Open)) return -1;
  // `fired` limits this to one failure, and the name may match anywhere in the path, folders
  // included.
  if (forWriting && !failOpenOf_.empty() && !fired && path.find(failOpenOf_) != std::string::npos) {
    fired = true;
    log.push_back("FAIL open");
    errno = ErrorOf(Step::Open);
    return -1;
  }
  int fd = real_.Open(path, flags, mode);
  if (fd >= 0 && forWriting) writing_.insert(fd);
  return fd;
}

ssize_t FaultyFileOps::Read(int fd, void* buffer, std::size_t size) {
  if (++reads == failReadAt) {
    fired = true;
    errno = EIO;
    return -1;
  }
  return real_.Read(fd, buffer, size);
}

ssize_t FaultyFileOps::Write(int fd, const void* data, std::size_t size) {
  log.push_back("write");
  ++writes;
  if (Fails(Step::Write)) return -1;
  if (full_) {
    errno = ENOSPC;
    return -1;
  }
  // An empty write cannot be cut short; if the chosen write is empty, the fault never fires.
  // Otherwise 4097 bytes become 2048.
  if (writes == shortAt_ && size > 0) {
    fired = true;
    log.push_back(diskFull_ ? "FAIL short write, disk full" : "short write");
    // Takes effect from the next write on, which the check above refuses with ENOSPC.
    full_ = diskFull_;
    return real_.Write(fd, data, size / 2);
  }
  return real_.Write(fd, data, size);
}

int FaultyFileOps::Stat(int fd, struct stat& info) {
  return real_.Stat(fd, info);
}

int FaultyFileOps::StatPath(const std::string& path, struct stat& info) {
  return real_.StatPath(path, info);
}

// Never counted: a failure here leaves the file as the user's own, and the write goes on.
int FaultyFileOps::Chown(int fd, uid_t owner, gid_t group) {
  return real_.Chown(fd, owner, group);
}

int FaultyFileOps::Chmod(int fd, mode_t mode) {
  return real_.Chmod(fd, mode);
}

int FaultyFileOps::Fsync(int fd) {
  log.push_back("fsync");
  if (Fails(Step::Fsync)) return -1;
  return real_.Fsync(fd);
}

int FaultyFileOps::Close(int fd) {
  log.push_back("close");
  // Forgotten before the real close, because the system may reuse the number for a file opened
  // only for reading.
  bool forWriting = writing_.erase(fd) != 0;
  int result = real_.Close(fd);
  // As on Linux, the descriptor is gone even when close reports an error.
  if (forWriting && Fails(Step::Close)) return -1;
  return result;
}

int FaultyFileOps::Rename(const std::string& from, const std::string& to) {
  log.push_back("rename " + from + " " + to);
  // Fails before the real call, so both paths stay as they were.
  if (Fails(Step::Rename)) return -1;
  return real_.Rename(from, to);
}

int FaultyFileOps::Unlink(const std::string& path) {
  log.push_back("unlink " + path);
  full_ = false;  // removing the cancelled file frees the space it took
  return real_.Unlink(path);
}

// Logged but not counted, so it does not shift the step numbers given to `FailAt`.
int FaultyFileOps::SyncFolder(const std::string& folder) {
  log.push_back("syncfolder " + folder);
  return real_.SyncFolder(folder);
}

}  // namespace wyrm::test
