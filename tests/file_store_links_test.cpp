// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "posix/PosixFileStore.h"
#include "posix/UnfinishedWrites.h"
#include "tests/support/GameHarness.h"

// Every name a folder holds can be replaced, through any chain of links, and the file that
// takes the old one's place is the old one's in owner, group and mode.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t seed) {
  return std::vector<std::uint8_t>(size, seed);
}

TEST(FileStoreNames, AFileWithAnyNameTheFolderHoldsIsWrittenAndItsLeftoverKnown) {
  // 212 bytes still fit the temporary name whole; 255 is the most a folder entry may hold.
  // The two-byte "é" at the cut must not be split in the temporary name.
  const std::string names[] = {
      std::string(212, 'a') + ".set",
      std::string(251, 'b') + ".set",
      std::string(211, 'c') + "\xC3\xA9" + std::string(38, 'c') + ".set",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    TempDir dir;
    WriteBytes(dir.File(name), Bytes(1924, 1));
    PosixFileStore store;
    EXPECT_FALSE(store.WriteFile(dir.File(name), Bytes(3848, 2)));
    EXPECT_EQ(ReadBytes(dir.File(name)), Bytes(3848, 2));
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{name});

    const std::string temp(
        FileNameOf(UnfinishedWritePath(dir.File(name), 2147483647, 4294967295u)));
    EXPECT_LE(temp.size(), 255u);
    EXPECT_EQ(temp.front(), '.');
    EXPECT_EQ(UnfinishedWriteOwner(temp), 2147483647);
    EXPECT_EQ(temp.find("\xC3.wyrmpath"), std::string::npos) << "a character cut in two";
    EXPECT_FALSE(UnfinishedWriteOwner(name).has_value());
  }
}

// A chain of `length` links in the play folder, standard.set first, each to the next, the
// last to sets/real.set.
void MakeChain(const TempDir& dir, int length) {
  fs::create_directory(dir.File("sets"));
  for (int i = 0; i < length; ++i) {
    std::string next = i + 1 == length ? "sets/real.set" : "link" + std::to_string(i + 1);
    fs::create_symlink(next, dir.File(i == 0 ? "standard.set" : "link" + std::to_string(i)));
  }
}

TEST(FileStoreLinks, AWriteThroughAChainOfAnyLengthReplacesTheFileAtItsEnd) {
  // The system itself follows 40 links; the store followed 16 before.
  for (int length : {1, 16, 17, 40, 41, 120}) {
    SCOPED_TRACE(length);
    TempDir dir;
    MakeChain(dir, length);
    WriteBytes(dir.File("sets/real.set"), Bytes(1924, 1));
    PosixFileStore store;
    EXPECT_FALSE(store.WriteFile(dir.File("standard.set"), Bytes(1924, 2)));
    EXPECT_EQ(ReadBytes(dir.File("sets/real.set")), Bytes(1924, 2));
    EXPECT_EQ(FolderEntries(dir.File("sets")), std::vector<std::string>{"real.set"});
    for (int i = 0; i < length; ++i)
      ASSERT_TRUE(fs::is_symlink(dir.File(i == 0 ? "standard.set" : "link" + std::to_string(i))))
          << "link " << i << " was replaced";
    FileBytes read = store.ReadFile(dir.File("standard.set"), 1 << 20);
    EXPECT_FALSE(read.error) << read.error.reason;
    EXPECT_EQ(read.bytes, Bytes(1924, 2));
    EXPECT_TRUE(store.Exists(dir.File("standard.set")));
  }
}

TEST(FileStoreLinks, ALoopOfLinksIsReportedAndNothingIsMade) {
  TempDir dir;
  fs::create_symlink("b.set", dir.File("a.set"));
  fs::create_symlink("c.set", dir.File("b.set"));
  fs::create_symlink("a.set", dir.File("c.set"));
  PosixFileStore store;
  FileError error = store.WriteFile(dir.File("a.set"), Bytes(1924, 2));
  EXPECT_EQ(error.reason, "its symbolic links lead round in a circle to no file");
  FileBytes read = store.ReadFile(dir.File("a.set"), 1 << 20);
  EXPECT_EQ(read.error.reason, "its symbolic links lead round in a circle to no file");
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"a.set", "b.set", "c.set"}));
}

TEST(FileStoreLinks, TheReplacedFileKeepsItsOwnerGroupAndMode) {
  const bool root = ::geteuid() == 0;
  const mode_t umask = ::umask(022);  // 0666 and 0606 would lose their bits to it
  struct Case {
    const char* name;
    bool throughLink;
    mode_t mode;
    uid_t owner;  // changed only where the test runs as root
    gid_t group;
  };
  const Case cases[] = {
      {"a file of the user's", false, 0666, ::geteuid(), ::getegid()},
      {"another user's file", false, 0606, 1234, 5678},
      {"another user's file through a link", true, 0640, 4321, 8765},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owner != ::geteuid() && !root) {
      std::printf("skipped %s: needs root to give a file away\n", c.name);
      continue;
    }
    TempDir dir;
    fs::create_directory(dir.File("sets"));
    WriteBytes(dir.File("sets/real.set"), Bytes(1924, 1));
    ASSERT_EQ(::chown(dir.File("sets/real.set").c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(dir.File("sets/real.set").c_str(), c.mode), 0);
    std::string written = dir.File("sets/real.set");
    if (c.throughLink) {
      written = dir.File("standard.set");
      fs::create_symlink("sets/real.set", written);
    }
    PosixFileStore store;
    ASSERT_FALSE(store.WriteFile(written, Bytes(1924, 2)));
    struct stat after {};
    ASSERT_EQ(::stat(dir.File("sets/real.set").c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(dir.File("sets/real.set")), Bytes(1924, 2));
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_gid, c.group);
  }
  ::umask(umask);
}

// Through a link, the folder or the file that refuses is the one the link leads to, and the
// reason names it; the player's own folder is not at fault.
TEST(FileStoreLinks, ARefusalThroughALinkNamesTheFolderOrFileThatRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0777);  // the play folder lets anyone make files
  fs::create_directory(dir.File("shared"));
  ::chmod(dir.File("shared").c_str(), 0755);  // only root may make files here
  WriteBytes(dir.File("shared/open.set"), Bytes(1924, 1));
  ::chmod(dir.File("shared/open.set").c_str(), 0666);  // anyone may write the file itself
  WriteBytes(dir.File("shared/closed.set"), Bytes(1924, 1));
  ::chmod(dir.File("shared/closed.set").c_str(), 0644);
  fs::create_symlink("shared/open.set", dir.File("open.set"));
  fs::create_symlink("shared/closed.set", dir.File("closed.set"));
  const std::string expected[] = {
      "permission denied (in the folder " + dir.File("shared") + ", where the link leads)",
      "the file is write-protected (" + dir.File("shared/closed.set") + ", where the link leads)",
  };
  const std::string answers = dir.File("answers");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    PosixFileStore store;
    std::ofstream out(answers);
    out << store.WriteFile(dir.File("open.set"), Bytes(1924, 2)).reason << "\n"
        << store.WriteFile(dir.File("closed.set"), Bytes(1924, 2)).reason << "\n";
    out.close();
    ::_exit(out ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "cannot become another user";
  std::ifstream in(answers);
  for (const std::string& reason : expected) {
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, reason);
  }
  EXPECT_EQ(ReadBytes(dir.File("shared/open.set")), Bytes(1924, 1));
  EXPECT_EQ(FolderEntries(dir.File("shared")),
            (std::vector<std::string>{"closed.set", "open.set"}));
}

// A process id no process has: one past the largest the system hands out.
long GonePid() {
  long max = 4194304;
  std::ifstream("/proc/sys/kernel/pid_max") >> max;
  return max + 1;
}

TEST(FileStoreLinks, LeftoversBesideTheFilesTheFoldersLinksLeadToAreRemovedAtTheStart) {
  GameHarness h(GameHarness::DefaultBoards(), false);
  // standard.set lives elsewhere; a write through it was killed there, and one of another
  // program still running there is under way.
  TempDir shared;
  fs::rename(h.File("standard.set"), shared.File("real.set"));
  fs::create_symlink(shared.File("real.set"), h.File("standard.set"));
  const std::string gone(FileNameOf(UnfinishedWritePath(shared.File("real.set"), GonePid(), 0)));
  const std::string running(
      FileNameOf(UnfinishedWritePath(shared.File("real.set"), ::getpid(), 0)));
  WriteBytes(shared.File(gone), Bytes(1924 + 100, 1));
  WriteBytes(shared.File(running), Bytes(100, 1));
  h.Start();
  EXPECT_EQ(FolderEntries(shared.path()), (std::vector<std::string>{running, "real.set"}));
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

}  // namespace
}  // namespace wyrm::test
