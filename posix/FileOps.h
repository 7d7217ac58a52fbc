// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace wyrm {

// The handful of system calls the file store makes, behind one seam so that tests can make
// any of them fail (the disk filling mid-write, a flush or a rename refused) and watch the
// store cancel cleanly. Each call behaves like its POSIX namesake: -1 and errno on failure.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Stat(int fd, struct stat& info) = 0;
  // stat: what a path leads to, through its links.
  virtual int StatPath(const std::string& path, struct stat& info) = 0;
  virtual int Fsync(int fd) = 0;
  // fchown and fchmod: a replaced file's owner, group and permissions go to its successor.
  virtual int Chown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Chmod(int fd, mode_t mode) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  // Makes a folder's entries durable: opens the folder, syncs it and closes it.
  virtual int SyncFolder(const std::string& folder) = 0;
};

// The calls as the system makes them. It holds no state, so one instance serves everyone.
class PosixFileOps : public FileOps {
 public:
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
};

FileOps& SystemFileOps();

}  // namespace wyrm
