// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace wyrm {

// Passes each call straight to the system and returns its result with errno untouched, so short
// reads and writes, and EINTR from them, are left to the caller. Open and SyncFolder do more: Open
// repeats an interrupted call, and SyncFolder opens the folder through it and closes that
// descriptor itself.
int PosixFileOps::Open(const std::string& path, int flags, mode_t mode) {
  int fd;
  // An open interrupted by a signal has made no descriptor, so repeating it leaks nothing.
  do fd = ::open(path.c_str(), flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t PosixFileOps::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t PosixFileOps::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int PosixFileOps::Stat(int fd, struct stat& info) {
  return ::fstat(fd, &info);
}

int PosixFileOps::StatPath(const std::string& path, struct stat& info) {
  return ::stat(path.c_str(), &info);
}

int PosixFileOps::Fsync(int fd) {
  return ::fsync(fd);
}

int PosixFileOps::Chown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int PosixFileOps::Chmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

// Never retried: on Linux the descriptor is gone even when close reports an error.
int PosixFileOps::Close(int fd) {
  return ::close(fd);
}

int PosixFileOps::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int PosixFileOps::Unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

int PosixFileOps::SyncFolder(const std::string& folder) {
  int fd = Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  // The close below may overwrite errno, and the caller needs the reason fsync gave.
  int saved = errno;
  ::close(fd);
  errno = saved;
  return result;
}

// Made on first use, so it is ready even for callers that run during static initialisation.
FileOps& SystemFileOps() {
  static PosixFileOps ops;
  return ops;
}

}  // namespace wyrm
