// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "posix/FolderLock.h"
#include "posix/PosixFileStore.h"
#include "tests/support/GameHarness.h"

// The lock that makes two writers of one folder's files follow one another.
namespace wyrm::test {
namespace {

using std::chrono::milliseconds;

// Both locks are asked for in one process, so the lock has to shut out a second holder there too,
// which POSIX record locks, owned by the process, would not do.
TEST(FileLock, ASecondWriterCannotHaveTheLockUntilTheFirstLetsGo) {
  TempDir dir;
  FileLock first = FolderLock::Take(dir.File("standard.set"), milliseconds(0));
  ASSERT_TRUE(first.held()) << first.error().reason;
  // Another file of the same folder is locked too: a write of the set and one of the table
  // never run at once.
  FileLock second = FolderLock::Take(dir.File("topScore.scr"), milliseconds(30));
  EXPECT_FALSE(second.held());
  EXPECT_NE(second.error().reason.find("another program"), std::string::npos)
      << second.error().reason;
  // Assigning an empty FileLock lets go of the held one, so the next Take succeeds without any
  // wait.
  first = FileLock();
  FileLock third = FolderLock::Take(dir.File("topScore.scr"), milliseconds(0));
  EXPECT_TRUE(third.held()) << third.error().reason;
  // The lock makes no file.
  EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

TEST(FileLock, AnotherProcessHoldingTheLockKeepsThisOneOutUntilItEnds) {
  TempDir dir;
  // The child says over ready whether it has the lock, then blocks in a read on finish and so
  // keeps it. The parent reads ready before its own try; otherwise it could get there first.
  int ready[2], finish[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(finish), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock lock = FolderLock::Take(dir.File("a.set"), milliseconds(0));
    char c = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(finish[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_FALSE(FolderLock::Take(dir.File("a.set"), milliseconds(30)).held());
  // This byte lets the child go on to _exit, which runs no destructors: the end of the process
  // alone gives up the lock.
  ASSERT_EQ(::write(finish[1], "x", 1), 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(FolderLock::Take(dir.File("a.set"), milliseconds(0)).held());
  for (int fd : {ready[0], ready[1], finish[0], finish[1]}) ::close(fd);
}

TEST(FileLock, AFileReachedThroughALinkIsLockedInTheFolderItLiesIn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  WriteBytes(dir.File("real/standard.set"), {});
  std::filesystem::create_symlink(dir.File("real/standard.set"), dir.File("link.set"));
  FileLock direct = FolderLock::Take(dir.File("real/standard.set"), milliseconds(0));
  ASSERT_TRUE(direct.held());
  // The link lies in the outer folder and its target in real, so a lock on the link's own folder
  // would be granted here.
  EXPECT_FALSE(FolderLock::Take(dir.File("link.set"), milliseconds(30)).held());
}

TEST(FileLock, AFolderThatIsNotThereGivesNoLockAndLeavesTheReportToTheWrite) {
  TempDir dir;
  FileLock lock = FolderLock::Take(dir.File("gone/standard.set"), milliseconds(0));
  EXPECT_FALSE(lock.held());
  // Not held and yet no error: unlike a lock someone else holds, a missing folder is reported by
  // WriteFile below, whose result is true on failure.
  EXPECT_FALSE(lock.error());
  PosixFileStore files;
  EXPECT_TRUE(files.WriteFile(dir.File("gone/standard.set"), std::vector<std::uint8_t>{1}));
}

}  // namespace
}  // namespace wyrm::test
