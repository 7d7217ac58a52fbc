// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/SlowCopy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace wyrm::test {

// Writes a file in pieces, each scheduling the next on the fake clock. Start opens the file and
// writes the first piece, then WriteNext carries on whenever the clock reaches its time. They
// share one Copy, whose descriptor of -1 means finished or given up.
SlowCopy::~SlowCopy() {
  if (copy_ && copy_->fd >= 0) ::close(copy_->fd);
  if (copy_) copy_->fd = -1;  // a piece still due finds the copy given up
}

void SlowCopy::Start(const std::string& path, std::vector<std::uint8_t> bytes, std::size_t piece,
                     std::chrono::milliseconds pause) {
  ASSERT_FALSE(copy_ && copy_->fd >= 0) << "a copy over " << copy_->path << " is still going";
  copy_ = std::make_shared<Copy>();
  copy_->path = path;
  copy_->bytes = std::move(bytes);
  // A piece of 0 bytes would never bring the copy to its end.
  copy_->piece = std::max<std::size_t>(piece, 1);
  copy_->pause = pause;
  copy_->fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  ASSERT_GE(copy_->fd, 0) << path;
  WriteNext(clock_, copy_);
}

void SlowCopy::WriteNext(FakeClock& clock, const std::shared_ptr<Copy>& copy) {
  if (copy->fd < 0) return;
  // The last piece may be shorter: 10 bytes in pieces of 4 go out as 4, 4 and 2.
  const std::size_t size = std::min(copy->piece, copy->bytes.size() - copy->done);
  ASSERT_EQ(::write(copy->fd, copy->bytes.data() + copy->done, size), static_cast<ssize_t>(size));
  copy->done += size;
  if (copy->done == copy->bytes.size()) {
    ::close(copy->fd);
    copy->fd = -1;
    return;
  }
  // The callback shares ownership of the Copy, so it can still read the descriptor after the
  // SlowCopy is gone.
  clock.At(clock.steady + copy->pause, [&clock, copy] { WriteNext(clock, copy); });
}

bool SlowCopy::Busy() const {
  struct stat written {
  }, there{};
  return copy_ && copy_->fd >= 0 && ::fstat(copy_->fd, &written) == 0 &&
         ::stat(copy_->path.c_str(), &there) == 0 && written.st_dev == there.st_dev &&
         written.st_ino == there.st_ino;
}

void SlowCopy::Finish() {
  while (copy_ && copy_->fd >= 0) clock_.Advance(copy_->pause);
}

}  // namespace wyrm::test
