// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <utility>

#include "posix/PosixFileStore.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// Exercises PosixFileStore on real files in temporary folders: a write has to replace a file whole
// or leave the old one as it was, and a read has to hand over a file within its cap or give a
// typed error. Tests put starting files in place, call the store, then compare the error, the
// bytes and the folder listing, which also shows up a temporary file left behind. Failures come
// from two sources: the system itself (pipes, devices, another user, a small tmpfs) and
// FaultyFileOps, which is passed to the store's constructor and told which call is to fail before
// the store is used.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  // The cast wraps at 256, so seed 1 gives 1, 8, 15 and, at index 37, 1 + 259 = 260, which is
  // stored as 4. Two different seeds differ at every index, so old and new contents can't be
  // mistaken for each other even in part.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// directory_iterator promises no order, so the names are sorted to let a listing be compared with
// a fixed list.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// --- Writing

TEST(FileStoreWrite, ReplacesTheOldFileWholeAndLeavesNothingBeside) {
  TempDir dir;
  PosixFileStore store;
  // The old file is longer than the new image, 5000 bytes against 1924, so a write over it in
  // place without truncation would leave a tail that the comparison below catches.
  WriteBytes(dir.File("a.set"), Pattern(5000, 1));
  ::chmod(dir.File("a.set").c_str(), 0640);
  auto image = Pattern(1924, 9);
  // A FileError tests true when something went wrong, so EXPECT_FALSE means the write succeeded.
  EXPECT_FALSE(store.WriteFile(dir.File("a.set"), image));
  EXPECT_EQ(ReadBytes(dir.File("a.set")), image);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"a.set"});
  EXPECT_EQ(fs::status(dir.File("a.set")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "a replaced file keeps its permissions";

  // An empty image is still a write: it has to create a file of length 0 and not be skipped as
  // nothing to do.
  EXPECT_FALSE(store.WriteFile(dir.File("empty.set"), {}));
  EXPECT_TRUE(fs::exists(dir.File("empty.set")));
  EXPECT_EQ(fs::file_size(dir.File("empty.set")), 0u);
}

TEST(FileStoreWrite, ThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink) {
  TempDir dir;
  PosixFileStore store;
  fs::create_directory(dir.File("shared"));
  WriteBytes(dir.File("shared/real.set"), Pattern(100, 1));
  // The link's text is relative, so it is resolved from the folder that holds the link, not from
  // the working directory of the test.
  fs::create_symlink("shared/real.set", dir.File("standard.set"));
  auto image = Pattern(1924, 3);
  EXPECT_FALSE(store.WriteFile(dir.File("standard.set"), image));
  // Renaming a new file onto the link's own path would turn the link into a regular file and leave
  // the old target untouched. This check and the next rule that out together.
  EXPECT_TRUE(fs::is_symlink(dir.File("standard.set")));
  EXPECT_EQ(ReadBytes(dir.File("shared/real.set")), image);
}

TEST(FileStoreWrite, IntoAMissingFolderSaysSo) {
  TempDir dir;
  PosixFileStore store;
  FileError error = store.WriteFile(dir.File("gone/a.sav"), Pattern(53, 0));
  // A missing folder counts as a failed write, not as NotFound, which the read tests expect for a
  // missing file.
  EXPECT_EQ(error.kind, FileError::Kind::WriteFailed);
  EXPECT_EQ(error.reason, "the folder does not exist");
}

// What the write must not replace: the thing (or the file a link leads to) stays exactly as
// it was, no temporary file is left beside it, and the reason says why.
TEST(FileStoreWrite, RefusesAnythingButARegularFileTheUserMayWrite) {
  // Making a device node needs privileges that a normal user or a container may lack, so it is
  // tried once here, in a folder of its own that no case lists.
  const bool canMakeDevices = [] {
    TempDir probe;
    return ::mknod(probe.File("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  }();
  // One row of the table: how to put the obstacle in place, and the error expected from writing
  // over it. Kind None marks a write that has to succeed.
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> make;  // puts something at "topScore.scr"
    FileError::Kind kind;
    const char* reason;
    const char* leadsTo = nullptr;  // through a link, the reason names the file it leads to
  };
  // The returned lambda runs long after this call has ended, so it captures the mode by value. The
  // mode is set by chmod after the file is written, which keeps the umask out of it.
  const auto file = [](mode_t mode) {
    return [mode](const TempDir& dir) {
      WriteBytes(dir.File("topScore.scr"), Pattern(530, 1));
      ::chmod(dir.File("topScore.scr").c_str(), mode);
    };
  };
  // ASSERT_EQ returns from this lambda, not from the test. If the pipe can't be made, the stat
  // assertion in the loop is what ends the test.
  const auto fifo = [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
  const auto device = [](const std::string& path) {
    ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);  // a null device
  };
  // Set by the case that opens a file and closed at the end of that round of the loop; -1 means
  // that nothing is open.
  int held = -1;  // a descriptor the test holds open
  const Case cases[] = {
      {"a FIFO", [&](const TempDir& d) { fifo(d.File("topScore.scr")); },
       FileError::Kind::NotRegular, "it is a pipe, not a regular file, so it is left alone"},
      {"a device", [&](const TempDir& d) { device(d.File("topScore.scr")); },
       FileError::Kind::NotRegular, "it is a device, not a regular file, so it is left alone"},
      {"a link to a device",
       [&](const TempDir& d) {
         device(d.File("null"));
         fs::create_symlink("null", d.File("topScore.scr"));
       },
       FileError::Kind::NotRegular, "it is a device, not a regular file, so it is left alone",
       "null"},
      {"a link to a FIFO",
       [&](const TempDir& d) {
         fifo(d.File("pipe"));
         fs::create_symlink("pipe", d.File("topScore.scr"));
       },
       FileError::Kind::NotRegular, "it is a pipe, not a regular file, so it is left alone",
       "pipe"},
      {"a link to a file held open, as /dev/stdout is",
       [&](const TempDir& d) {
         WriteBytes(d.File("held"), Pattern(530, 1));
         held = ::open(d.File("held").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
         // The descriptor has to exist first because its number is part of the link: descriptor 5
         // gives /proc/self/fd/5. Following that link reaches an ordinary file, so the file type
         // alone can't explain the refusal expected here.
         fs::create_symlink("/proc/self/fd/" + std::to_string(held), d.File("topScore.scr"));
       },
       FileError::Kind::NotRegular,
       "it is a file that a running program holds open, so it is left alone"},
      {"a folder", [](const TempDir& d) { fs::create_directory(d.File("topScore.scr")); },
       FileError::Kind::NotRegular, "a folder of that name is in the way"},
      {"a file nobody may write", file(0444), FileError::Kind::WriteProtected,
       "the file is write-protected"},
      {"a file only its group may write", file(0464), FileError::Kind::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases are picked by the word "device" in their names, which covers both the device and the
    // link to one. A new case that needs a device node has to carry the word too.
    if (std::string(c.name).find("device") != std::string::npos && !canMakeDevices) {
      std::printf("skipped %s: cannot make a device node here\n", c.name);
      continue;
    }
    TempDir dir;
    c.make(dir);
    // Taken after the obstacle is made, so it includes a link's target as well as the link.
    const auto entries = Entries(dir.path());
    // stat follows links, so for the link cases this records the inode and mode of the file at the
    // far end, which is the one that must survive.
    struct stat before {};
    ASSERT_EQ(::stat(dir.File("topScore.scr").c_str(), &before), 0);

    PosixFileStore store;
    FileError error = store.WriteFile(dir.File("topScore.scr"), Pattern(530, 2));
    EXPECT_EQ(error.kind, c.kind);
    // With leadsTo set to "null" the expected text ends in the full path of that file followed by
    // "where the link leads". The held-open case has no such ending.
    EXPECT_EQ(error.reason,
              std::string(c.reason) +
                  (c.leadsTo ? " (" + dir.File(c.leadsTo) + ", where the link leads)" : ""));
    EXPECT_EQ(Entries(dir.path()), entries) << "a temporary file is left behind";
    struct stat after {};
    ASSERT_EQ(::stat(dir.File("topScore.scr").c_str(), &after), 0);
    // A write that succeeds may put a new inode and new bytes at the path, so the checks below
    // don't apply. No descriptor is lost by skipping the close, since this case opens none.
    if (c.kind == FileError::Kind::None) continue;
    // A rename over the path would bring in another inode even if the bytes happened to match.
    EXPECT_EQ(after.st_ino, before.st_ino) << "it was replaced";
    EXPECT_EQ(after.st_mode, before.st_mode);
    // Reading a pipe with no writer would block, and a folder or a device has no contents to
    // compare.
    if (S_ISREG(after.st_mode)) {
      EXPECT_EQ(ReadBytes(dir.File("topScore.scr")), Pattern(530, 1));
    }
    // exchange resets held to -1, so a later round doesn't close the same number again.
    if (held >= 0) ::close(std::exchange(held, -1));
  }
}

// The folder lets anyone replace its files, but this file is not the user's to write: only
// the file's own permission counts, as the system judges it for that user.
TEST(FileStoreWrite, RefusesAFileTheUserMayNotWriteThoughTheFolderIsOpen) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0777);
  WriteBytes(dir.File("standard.set"), Pattern(1924, 1));
  ::chmod(dir.File("standard.set").c_str(), 0644);  // root's, others may only read
  // Giving up root affects the whole process and can't be undone, so a child does it and the
  // parent stays root to check the result.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // _exit ends the child without running the test program's exit handlers.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    PosixFileStore store;
    FileError error = store.WriteFile(dir.File("standard.set"), Pattern(1924, 2));
    // A new file in the same folder has to succeed, which shows that the refusal above comes from
    // the file's own permission and not from the folder.
    FileError fresh = store.WriteFile(dir.File("other.set"), Pattern(1924, 2));
    ::_exit(error.kind == FileError::Kind::WriteProtected &&
                    error.reason == "the file is write-protected" && !fresh
                ? 0
                : 1);
  }
  // Expectations that fail in the child would not reach the parent's results, so the outcome
  // travels back as an exit code.
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: cannot become another user; 1: the write went wrong";
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), Pattern(1924, 1));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"other.set", "standard.set"}));
}

// Every step of a write that can fail: the old file stays byte for byte, no temporary file is
// left, and the reason is one a player can read.
TEST(FileStoreWrite, AFailureAtAnyStepCancelsTheWholeWrite) {
  // The step counts the store's file calls from 1, and kind says which call that should be.
  struct Case {
    int step;
    FaultyFileOps::Step kind;
    const char* reason;
  };
  // A write of a small image runs: open, write, fsync, close, rename.
  const Case cases[] = {
      {1, FaultyFileOps::Step::Open, "permission denied"},
      {2, FaultyFileOps::Step::Write, "the disk is full"},
      {3, FaultyFileOps::Step::Fsync, "flushing to disk failed (Input/output error)"},
      {4, FaultyFileOps::Step::Close, "closing the file failed (Input/output error)"},
      {5, FaultyFileOps::Step::Rename, "replacing the old file failed (Device or resource busy)"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FaultyFileOps ops;
    PosixFileStore store(ops);
    auto old = Pattern(3000, 5);
    // WriteBytes isn't given ops, so preparing the old file uses up none of the counted steps.
    WriteBytes(dir.File("topScore.scr"), old);
    ops.FailAt(c.step);
    FileError error = store.WriteFile(dir.File("topScore.scr"), Pattern(530, 77));
    // Shows that the planned failure really happened; a store that made fewer calls would never
    // reach the step.
    ASSERT_TRUE(ops.fired) << FaultyFileOps::Name(c.kind);
    // When open itself fails there is no temporary file to remove. In the other cases rfind with
    // position 0 tests whether the last logged call starts with "unlink".
    if (c.kind != FaultyFileOps::Step::Open) {
      EXPECT_EQ(ops.log.back().rfind("unlink", 0), 0u) << "the temporary file is removed last";
    }
    EXPECT_EQ(error.kind, FileError::Kind::WriteFailed) << FaultyFileOps::Name(c.kind);
    EXPECT_EQ(error.reason, c.reason);
    EXPECT_EQ(ReadBytes(dir.File("topScore.scr")), old) << FaultyFileOps::Name(c.kind);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"topScore.scr"});
  }
}

TEST(FileStoreWrite, AShortWriteIsContinuedUntilEveryByteIsOut) {
  TempDir dir;
  FaultyFileOps ops;
  PosixFileStore store(ops);
  // The first write takes just part of the data without an error. A store that took this for
  // success would leave a truncated file.
  ops.ShortWriteAt(1, /*diskFull=*/false);
  auto image = Pattern(5772, 2);
  EXPECT_FALSE(store.WriteFile(dir.File("a.set"), image));
  EXPECT_TRUE(ops.fired);
  // The short write and at least one more to finish it; the exact number is left to the store.
  EXPECT_GE(ops.writes, 2);
  EXPECT_EQ(ReadBytes(dir.File("a.set")), image);
}

TEST(FileStoreWrite, AShortWriteOnAFillingDiskKeepsTheOldFile) {
  TempDir dir;
  FaultyFileOps ops;
  PosixFileStore store(ops);
  auto old = Pattern(53, 4);
  WriteBytes(dir.File("game.sav"), old);
  // The first write is cut short again, but now the disk counts as full, so the rest can't follow
  // and the partial copy has to be thrown away.
  ops.ShortWriteAt(1, /*diskFull=*/true);
  FileError error = store.WriteFile(dir.File("game.sav"), Pattern(53, 8));
  EXPECT_EQ(error.reason, "the disk is full");
  EXPECT_EQ(ReadBytes(dir.File("game.sav")), old);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"game.sav"});
}

// A real file system that fills up: 64 KiB of tmpfs.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    mount_ = dir_.File("disk");
    fs::create_directory(mount_);
    if (::mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                   << "); the full-disk case needs root or CAP_SYS_ADMIN";
    // TearDown runs even when SetUp skips the test, so it needs to know whether there is anything
    // to unmount.
    mounted_ = true;
  }
  void TearDown() override {
    // A lazy unmount works even if something still has a file open there. It happens before dir_
    // is destroyed, so the folder is no longer a mount point by then.
    if (mounted_) ::umount2(mount_.c_str(), MNT_DETACH);
  }
  // Writes filler until the file system refuses another byte.
  void Fill() {
    int fd = ::open((mount_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    std::vector<std::uint8_t> block(1024, 0xEE);
    // A partial write returns more than 0 and keeps the loop going, so it stops when the file
    // system refuses a whole block outright.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    std::uint8_t one = 1;
    // Single bytes use up whatever room was too small for a block.
    while (::write(fd, &one, 1) > 0) {
    }
    // Checked before close, which could overwrite errno.
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
  }
  TempDir dir_;
  std::string mount_;
  bool mounted_ = false;
};

TEST_F(FullDisk, WriteReportsTheFullDiskAndKeepsTheOldFile) {
  PosixFileStore store;
  std::string path = mount_ + "/standard.set";
  auto old = Pattern(3 * 1924, 6);
  // The old file goes in before Fill takes the remaining space.
  ASSERT_FALSE(store.WriteFile(path, old));
  Fill();
  FileError error = store.WriteFile(path, Pattern(5 * 1924, 7));
  EXPECT_EQ(error.kind, FileError::Kind::WriteFailed);
  EXPECT_EQ(error.reason, "the disk is full");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(Entries(mount_), (std::vector<std::string>{"filler", "standard.set"}));

  // Once space is freed the same write goes through.
  fs::remove(mount_ + "/filler");
  // Old and new contents lie side by side until the rename: 5772 + 9620 = 15392 bytes, which 64
  // KiB can hold once the filler is gone.
  EXPECT_FALSE(store.WriteFile(path, Pattern(5 * 1924, 7)));
  EXPECT_EQ(ReadBytes(path), Pattern(5 * 1924, 7));
}

// --- Reading

TEST(FileStoreRead, TakesTheWholeFileUpToTheCapAndRefusesOneByteMore) {
  TempDir dir;
  PosixFileStore store;
  WriteBytes(dir.File("t.scr"), Pattern(530, 1));
  FileBytes exact = store.ReadFile(dir.File("t.scr"), 530);
  EXPECT_FALSE(exact.error);
  EXPECT_EQ(exact.bytes, Pattern(530, 1));
  // The cap is inclusive: 530 bytes pass with a cap of 530 and fail with 529. The refused read
  // returns no bytes, not the first 529.
  FileBytes over = store.ReadFile(dir.File("t.scr"), 529);
  EXPECT_EQ(over.error.kind, FileError::Kind::TooLarge);
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(store.ReadFile(dir.File("none.scr"), 530).error.kind, FileError::Kind::NotFound);
}

TEST(FileStoreRead, RefusesFoldersFifosAndDevicesWithoutBlocking) {
  TempDir dir;
  PosixFileStore store;
  fs::create_directory(dir.File("folder.set"));
  ASSERT_EQ(::mkfifo(dir.File("pipe.set").c_str(), 0644), 0);
  for (std::string path :
       {dir.File("folder.set"), dir.File("pipe.set"), std::string("/dev/zero")}) {
    // Opening a pipe that has no writer can block for ever, and /dev/zero has no end. The read
    // runs in its own thread so that this one can give up after ten seconds.
    auto read = std::async(std::launch::async, [&] { return store.ReadFile(path, 1u << 20); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Give the blocked open a writer so the test can end, then fail.
      int unblock = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      read.wait();
      if (unblock >= 0) ::close(unblock);
      ADD_FAILURE() << "reading " << path << " blocked";
      continue;
    }
    FileBytes result = read.get();
    EXPECT_EQ(result.error.kind, FileError::Kind::NotRegular) << path;
    EXPECT_TRUE(result.bytes.empty()) << path;
    EXPECT_FALSE(result.error.reason.empty());
  }
}

TEST(FileStoreRead, AReadErrorGivesNoBytesAndAReason) {
  TempDir dir;
  FaultyFileOps ops;
  PosixFileStore store(ops);
  WriteBytes(dir.File("a.set"), Pattern(1924, 1));
  ops.failReadAt = 1;
  FileBytes result = store.ReadFile(dir.File("a.set"), 1u << 20);
  EXPECT_EQ(result.error.kind, FileError::Kind::ReadFailed);
  EXPECT_EQ(result.error.reason, "reading failed (Input/output error)");
  EXPECT_TRUE(result.bytes.empty());
}

// A large file is read a piece at a time: whole pieces but the last, which together are the
// file; a failing read stops it with the pieces read so far handed over.
TEST(FileStoreRead, InPiecesEveryPieceButTheLastIsWholeAndTogetherTheyAreTheFile) {
  struct Case {
    std::size_t size, pieceSize;
    std::vector<std::size_t> pieces;
  };
  // 20 bytes in pieces of 7 give 7, 7 and 6. 21 bytes divide evenly and must not bring an empty
  // fourth piece, and an empty file brings no piece at all.
  const Case cases[] = {{0, 7, {}}, {5, 64, {5}}, {20, 7, {7, 7, 6}}, {21, 7, {7, 7, 7}}};
  TempDir dir;
  PosixFileStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    auto file = Pattern(c.size, 3);
    WriteBytes(dir.File("a.set"), file);
    std::vector<std::uint8_t> all;
    std::vector<std::size_t> sizes;
    EXPECT_FALSE(store.ReadFileInPieces(dir.File("a.set"), 1u << 20, c.pieceSize, [&](auto piece) {
      sizes.push_back(piece.size());
      all.insert(all.end(), piece.begin(), piece.end());
    }));
    EXPECT_EQ(sizes, c.pieces);
    EXPECT_EQ(all, file);
  }

  FaultyFileOps ops;
  PosixFileStore failing(ops);
  WriteBytes(dir.File("a.set"), Pattern(20, 3));
  // The first read succeeds and delivers one whole piece of 7; the second fails, so 13 of the 20
  // bytes are never handed over.
  ops.failReadAt = 2;
  std::vector<std::size_t> sizes;
  FileError error = failing.ReadFileInPieces(dir.File("a.set"), 1u << 20, 7,
                                             [&](auto piece) { sizes.push_back(piece.size()); });
  EXPECT_EQ(error.kind, FileError::Kind::ReadFailed);
  EXPECT_EQ(sizes, std::vector<std::size_t>{7});
  // This uses the store without injected faults, so NotFound can come from nothing but the missing
  // file.
  EXPECT_EQ(store.ReadFileInPieces(dir.File("missing.set"), 1u << 20, 7, [](auto) {}).kind,
            FileError::Kind::NotFound);
}

}  // namespace
}  // namespace wyrm::test
