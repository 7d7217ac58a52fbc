// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test runs with XDG_CONFIG_HOME in a folder of its own, made fresh for it and removed
// after, so no developer's own preferences change a result and no test leaves any behind.
// Built into each test program (not the support library, whose unused parts the linker
// drops), so it registers itself before the first test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

class OwnConfigHome : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = std::make_unique<TempDir>();
    ::setenv("XDG_CONFIG_HOME", folder_->path().c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

  std::unique_ptr<TempDir> folder_;
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OwnConfigHome);
  return true;
}();

}  // namespace
}  // namespace wyrm::test
