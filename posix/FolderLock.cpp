// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "posix/Format.h"
#include "posix/PosixFileStore.h"
#include "posix/SymbolicLinks.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

// The folder of the file `path` leads to, through every link: two programs that reach one
// file by different ways must take the same lock. A file not there yet is made in its own
// folder, wherever that leads.
std::string LockedFolder(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) != nullptr) return FolderOf(resolved);
  return FolderOf(path);
}

constexpr std::chrono::milliseconds kPollStep{10};

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FileLock FolderLock::Take(const std::string& path, std::chrono::milliseconds wait) {
  // Made before the folder is opened, so that the folder is closed on every way out.
  std::unique_ptr<FolderLock> hold(new FolderLock);
  const int fd = hold->fd_ = ::open(LockedFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // Missing or forbidden, the folder takes no write either, and the write says so in the
    // player's words. Any other failure (out of file handles) is this lock's to report.
    if (errno != ENOENT && errno != ENOTDIR && errno != EACCES && errno != EPERM)
      return FileLock(
          FileError{FileError::Kind::WriteFailed,
                    Format(Tr("locking its folder failed (%1)"), std::strerror(errno))});
    return {};
  }
  // Polled rather than blocking, so that a writer that hangs costs a report, not the game.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  FileError error;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock(std::move(hold));
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      error = {FileError::Kind::WriteFailed,
               Format(Tr("locking its folder failed (%1)"), std::strerror(errno))};
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error = {FileError::Kind::WriteFailed,
               Tr("another program (another copy of the game, or wyrmset) is writing in "
                  "its folder and did not finish in time")};
      break;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  return FileLock(std::move(error));
}

FileLock PosixFileStore::LockFor(const std::string& path) {
  return FolderLock::Take(path, lockWait_);
}

}  // namespace wyrm
