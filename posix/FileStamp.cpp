// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileStamp.h"

#include <sys/stat.h>

#include <algorithm>

#include "posix/PosixFileStore.h"

namespace wyrm {
namespace {

// Wider than any file system's time step (FAT's is two seconds).
constexpr std::int64_t kRecentNs = 5'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t Newest(const struct stat& info) {
  return std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim));
}

}  // namespace

// The file system's times are the only clock it is judged by: ours may run ahead of a file
// server's, or of a disk's after a change of time zone, by any amount.
void PosixFileStore::NoteWriteTime(const std::string& written) {
  struct stat info {};
  if (ops_.StatPath(written, info) != 0) return;
  std::int64_t& latest = lastWriteNs_[static_cast<std::uint64_t>(info.st_dev)];
  latest = std::max(latest, Newest(info));
}

FileStamp PosixFileStore::StampOf(const std::string& path) {
  struct stat info {};
  if (ops_.StatPath(path, info) != 0) return {};
  FileStamp stamp;
  stamp.found = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedNs = Nanoseconds(info.st_mtim);
  stamp.changedNs = Nanoseconds(info.st_ctim);
  // Settled only when the game has since written on that file system, a step or more later
  // by its times: a later change then gets later times. Before the game's first write there
  // nothing tells how far its time has gone, so every file counts as recent.
  auto written = lastWriteNs_.find(stamp.device);
  stamp.recent = written == lastWriteNs_.end() || Newest(info) > written->second - kRecentNs;
  return stamp;
}

}  // namespace wyrm
