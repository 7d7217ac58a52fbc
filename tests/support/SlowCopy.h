// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakePlatform.h"

namespace wyrm::test {

// Another program writing over a file the slow way cp does: the file is cut to nothing where it
// is (the same file, no lock, no rename), then written in pieces with pauses between them on
// the fake clock, so the pieces land while the game waits or the test moves the clock on. Like
// cp it keeps the file open: a piece after the game has put a new file in its place goes into
// the old one, which nobody sees any more.
class SlowCopy {
 public:
  explicit SlowCopy(FakeClock& clock) : clock_(clock) {}
  ~SlowCopy();
  SlowCopy(const SlowCopy&) = delete;
  SlowCopy& operator=(const SlowCopy&) = delete;

  // Cuts `path` and writes its first piece of `piece` bytes at once; each further piece
  // follows `pause` after the one before.
  void Start(const std::string& path, std::vector<std::uint8_t> bytes, std::size_t piece,
             std::chrono::milliseconds pause);
  // The copy goes on into the file at its path (not into one the game has put a new file in
  // place of since).
  bool Busy() const;
  const std::string& Path() const { return copy_->path; }
  // All the copy will have written once done.
  const std::vector<std::uint8_t>& Bytes() const { return copy_->bytes; }
  // The clock moved on until the last piece is written.
  void Finish();

 private:
  struct Copy {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::size_t piece = 0, done = 0;
    std::chrono::milliseconds pause{0};
    int fd = -1;
  };
  static void WriteNext(FakeClock& clock, const std::shared_ptr<Copy>& copy);

  FakeClock& clock_;
  std::shared_ptr<Copy> copy_;
};

}  // namespace wyrm::test
