// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStamp.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>

#include "posix/PosixFileStore.h"

namespace wyrm {
namespace {

// Wider than any file system's time step (FAT's is two seconds), with room for a clock that
// the file server keeps a little apart from ours.
constexpr std::int64_t kRecentNs = 5'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

FileStamp PosixFileStore::StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  FileStamp stamp;
  stamp.found = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedNs = Nanoseconds(info.st_mtim);
  stamp.changedNs = Nanoseconds(info.st_ctim);
  // A time ahead of ours counts as recent too.
  const std::int64_t newest = std::max(stamp.modifiedNs, stamp.changedNs);
  stamp.recent = Nanoseconds(now) - newest < kRecentNs;
  return stamp;
}

}  // namespace wyrm
