// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

TEST(Harness, StartsAGameWindowInItsOwnFolder) {
  GameHarness h;
  EXPECT_EQ(h.host.repaints, 1);
  EXPECT_FALSE(h.host.TimerRunning());
}

}  // namespace
}  // namespace wyrm::test
