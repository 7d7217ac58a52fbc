// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "posix/PosixFileStore.h"
#include "posix/UnfinishedWrites.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

// What a write killed halfway leaves behind is known by its name, removed at the next start
// and never read; no file of the player's is ever taken for one.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// A process id no process has: one past the largest the system hands out.
long GonePid() {
  long max = 4194304;
  std::ifstream("/proc/sys/kernel/pid_max") >> max;
  return max + 1;
}

// The name a write of `target` made by process `pid` has.
std::string LeftoverOf(const std::string& target, long pid) {
  return std::string(FileNameOf(UnfinishedWritePath("/x/" + target, pid, 3)));
}

TEST(UnfinishedWrites, OnlyTheStoresOwnNamesAreTakenForUnfinishedWrites) {
  EXPECT_EQ(UnfinishedWriteOwner(LeftoverOf("standard.set", 4321)), 4321);
  EXPECT_EQ(UnfinishedWriteOwner(LeftoverOf("topScore.scr", 1)), 1);
  EXPECT_EQ(UnfinishedWritePath("standard.set", 7, 0).find('/'), std::string::npos);

  // Names a player may well have, and near misses of the store's own.
  const std::string players[] = {
      "standard.set",
      "standard.set.tmp1234-0",
      "standard.set~",
      ".standard.set",
      ".standard.set.swp",
      LeftoverOf("standard.set", 4321).substr(1),  // not hidden
      ".wyrmpath-unfinished-12-3",                 // no target name
      LeftoverOf("a", 12) + "x",
      LeftoverOf("a", 12) + ".set",
      ".a.wyrmpath-unfinished-12",
      ".a.wyrmpath-unfinished--3",
      ".a.wyrmpath-unfinished-0-3",  // process 0 is no process
      ".a.wyrmpath-unfinished-012-3",
      ".a.wyrmpath-unfinished-99999999999-3",
      ".a.wyrmpath-unfinished-12-3-4",
      ".a.wyrmpath-unfinished-+12-3",
  };
  for (const std::string& name : players)
    EXPECT_FALSE(UnfinishedWriteOwner(name).has_value()) << name;
}

TEST(UnfinishedWrites, TheWritersTemporaryFileCarriesTheName) {
  TempDir dir;
  FaultyFileOps ops;
  PosixFileStore store(ops);
  ASSERT_FALSE(store.WriteFile(dir.File("topScore.scr"), std::vector<std::uint8_t>(530, 1)));
  auto opened = std::find_if(ops.log.begin(), ops.log.end(),
                             [](const std::string& e) { return e.starts_with("open "); });
  ASSERT_NE(opened, ops.log.end());
  std::string temp = opened->substr(5, opened->find(' ', 5) - 5);
  EXPECT_EQ(fs::path(temp).parent_path(), fs::path(dir.path()));
  EXPECT_EQ(UnfinishedWriteOwner(FileNameOf(temp)), static_cast<long>(::getpid())) << temp;
}

TEST(UnfinishedWrites, RemovesWhatGoneProcessesLeftAndNothingElse) {
  TempDir dir;
  const std::string gone = LeftoverOf("standard.set", GonePid());
  const std::string running = LeftoverOf("other.set", static_cast<long>(::getpid()));
  const std::string lookalike = "standard.set.tmp1234-0";
  for (const std::string& name : {gone, running, lookalike, std::string("standard.set")})
    WriteBytes(dir.File(name), std::vector<std::uint8_t>(10, 7));
  fs::create_directory(dir.File(LeftoverOf("folder", GonePid())));

  PosixFileStore store;
  EXPECT_EQ(store.RemoveUnfinishedWrites(dir.path()), 1);
  std::vector<std::string> kept = {running, lookalike, LeftoverOf("folder", GonePid()),
                                   "standard.set"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FolderEntries(dir.path()), kept);
  EXPECT_EQ(store.RemoveUnfinishedWrites(dir.File("no-such-folder")), 0);
}

TEST(UnfinishedWrites, TheNextStartRemovesThemAndNeverReadsOne) {
  GameHarness h(GameHarness::DefaultBoards(), false);
  // Half a set, as a write killed halfway leaves it.
  const std::string leftover = LeftoverOf("standard.set", GonePid());
  WriteBytes(h.File(leftover), std::vector<std::uint8_t>(1924 * 2 + 100, 1));
  h.Start();
  EXPECT_EQ(FolderEntries(h.home.path()), std::vector<std::string>{"standard.set"});
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
  EXPECT_TRUE(h.dialogs.messages.empty());

  // One chosen by name is refused as a set, a score table or a saved game.
  WriteSetFile(h.File(leftover), Numbered({7}));
  FileBytes read = h.files.ReadFile(h.File(leftover), 1 << 20);
  EXPECT_TRUE(read.error);
  EXPECT_TRUE(read.bytes.empty());
  h.dialogs.fileAnswers.push_back(h.File(leftover));
  h.game->OnCommand(CommandId::OpenBoardSet);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "Cannot find that board set");
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
}

}  // namespace
}  // namespace wyrm::test
