#pragma once

#include "platform/FileStore.h"

namespace wyrm {

// The file store on a POSIX file system. Reads refuse anything but regular files without
// blocking on them; writes build the new file beside the old one, sync it and rename it over.
class PosixFileStore : public FileStore {
 public:
  FileBytes ReadFile(const std::string& path, std::size_t maxBytes) override;
  FileError WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool Exists(const std::string& path) override;
  std::string CurrentDirectory() override;
};

}  // namespace wyrm
