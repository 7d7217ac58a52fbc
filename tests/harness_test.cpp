// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "boards/BoardSetFile.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

// The harness starts the window as the program does: one paint, and no game until asked.
TEST(Harness, StartPaintsTheWindowOnceAndLeavesTheTimerStoppedUntilAGameBegins) {
  GameHarness h;
  EXPECT_EQ(h.host.repaints, 1);
  EXPECT_FALSE(h.host.TimerRunning());
}

// Tests run in parallel: a folder shared by two of them would mix their files.
TEST(Harness, EachGameWindowPlaysInAFolderOfItsOwnThatHoldsOnlyItsSet) {
  GameHarness first;
  GameHarness second;
  EXPECT_NE(first.folder, second.folder);
  for (GameHarness* h : {&first, &second}) {
    EXPECT_EQ(h->files.CurrentDirectory(), h->folder);
    EXPECT_EQ(FolderEntries(h->folder), std::vector<std::string>{"standard.set"});
    EXPECT_EQ(ReadBytes(h->File("standard.set")).size(), 3 * kBoardRecordSize);
  }
}

}  // namespace
}  // namespace wyrm::test
