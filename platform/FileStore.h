// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/FileLock.h"

namespace wyrm {

struct FileStamp;

// Why a file is not found when nothing of that name is there. A symbolic link that leads
// nowhere says where it leads instead, and a loop of links says so.
inline constexpr char kNoSuchFile[] = "there is no such file";

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  FileError error;
};

// Whole-file reads and safe whole-file writes. Only regular files are read; a write goes to
// a temporary file in the same folder and replaces the old file only once it is complete,
// so a failed write leaves the old file as it was. A write replaces only a regular file the
// user may write: a folder, a device or a pipe of that name, or a write-protected file, is
// refused and left alone.
class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual FileBytes ReadFile(const std::string& path, std::size_t maxBytes) = 0;
  // The file's first `count` bytes (all of a shorter one), however long the file is.
  virtual FileBytes ReadFileStart(const std::string& path, std::size_t count) = 0;
  // The same read, handed over in pieces as it goes, so a large file is never held whole:
  // every piece but the last is `pieceSize` bytes long. Pieces handed over before an error
  // are the file's first bytes; the error is returned once reading stops.
  virtual FileError ReadFileInPieces(
      const std::string& path, std::size_t maxBytes, std::size_t pieceSize,
      const std::function<void(std::span<const std::uint8_t>)>& take) = 0;
  virtual FileError WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // The names of the entries in a folder (without "." and ".."), in no particular order;
  // none when it cannot be read.
  virtual std::vector<std::string> NamesIn(const std::string& folder) = 0;
  virtual std::string CurrentDirectory() = 0;
  // Removes from the folder the temporary files of writes killed halfway, except those of a
  // process still running. Returns how many went.
  virtual int RemoveUnfinishedWrites(const std::string& folder) = 0;
  // What the system says of the file `path` leads to (platform/FileStamp.h); not found when
  // nothing is there.
  virtual FileStamp StampOf(const std::string& path) = 0;
  // The lock that writers of `path` share (platform/FileLock.h), after a short wait for
  // another writer; its error says why it could not be had.
  virtual FileLock LockFor(const std::string& path) = 0;
};

}  // namespace wyrm
