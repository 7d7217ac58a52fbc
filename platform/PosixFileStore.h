#pragma once

#include "platform/FileOps.h"
#include "platform/FileStore.h"

namespace wyrm {

// The file store on a POSIX file system, making its system calls through `FileOps` (the real
// ones unless a test hands in others).
//
// A read takes only a regular file, never blocks on a FIFO or a device, learns the size
// before reading and refuses a file over the caller's cap. A write builds the whole new file
// beside the old one, checks that every byte went out, flushes it, and only then renames it
// over the old file and syncs the folder; any failure removes the temporary file and leaves
// the old file exactly as it was.
class PosixFileStore : public FileStore {
 public:
  PosixFileStore() : PosixFileStore(SystemFileOps()) {}
  explicit PosixFileStore(FileOps& ops) : ops_(ops) {}

  FileBytes ReadFile(const std::string& path, std::size_t maxBytes) override;
  FileError ReadFileInPieces(
      const std::string& path, std::size_t maxBytes, std::size_t pieceSize,
      const std::function<void(std::span<const std::uint8_t>)>& take) override;
  FileError WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool Exists(const std::string& path) override;
  std::string CurrentDirectory() override;

 private:
  FileOps& ops_;
};

}  // namespace wyrm
