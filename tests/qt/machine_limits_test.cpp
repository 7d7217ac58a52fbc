// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "boards/BoardSetFile.h"
#include "qt/QtGameApplication.h"
#include "tests/qt/player/Child.h"
#include "tests/qt/player/CrashSeries.h"
#include "tests/support/GameHarness.h"

// The real program, played by its script, at the edges of what the system allows: the
// longest file name, a long chain of links, the largest set, few open files, and a start
// that ignores SIGHUP (nohup).
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes SetImage(const std::vector<Board>& boards) {
  TempDir scratch;
  WriteSetFile(scratch.File("image.set"), boards);
  return ReadBytes(scratch.File("image.set"));
}

// The series' step 1 edits the set's first board in the editor and saves it.
const Bytes& EditedImage() {
  static const Bytes image = [] {
    series::State state = series::Initial();
    series::Apply(state, 1);
    return SetImage(state.boards);
  }();
  return image;
}

// Runs the edit of board 1 to its confirmation, then ends the program with SIGTERM.
void EditFirstBoardAndEnd(Child& child, const char* opened = nullptr) {
  if (opened) {
    ASSERT_EQ(child.LineStarting("opened"), opened) << "the set did not open";
  }
  ASSERT_EQ(child.LineStarting("started"), "started 8");
  ASSERT_TRUE(child.LineStarting("done")) << "the edit was not confirmed";
  child.Signal(SIGTERM);
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(RealProgramLimits, ASetWithTheLongestNameAFolderHoldsIsOpenedEditedAndWritten) {
  TempDir dir;
  const std::string name = std::string(251, 'w') + ".set";  // 255 bytes, the most there is
  WriteSetFile(dir.File("standard.set"), Numbered({1}));
  WriteSetFile(dir.File(name), series::Initial().boards);
  Child child(WYRM_SCRIPTED_PLAYER, {"series", "1", "2"}, dir.path(),
              {"WYRM_OPEN=" + dir.File(name)});
  EditFirstBoardAndEnd(child, "opened 8");
  EXPECT_EQ(ReadBytes(dir.File(name)), EditedImage()) << "the edit never reached the file";
  EXPECT_EQ(FolderEntries(dir.path()),
            (std::vector<std::string>{"standard.set", "topScore.scr", name}));
}

TEST(RealProgramLimits, AnEditReachesTheSetAtTheEndOfAChainOfFiftyLinks) {
  TempDir dir;
  fs::create_directory(dir.File("sets"));
  WriteSetFile(dir.File("sets/real.set"), series::Initial().boards);
  // standard.set → link1 → ... → link49 → sets/real.set: more than the system's own 40.
  constexpr int kLinks = 50;
  for (int i = 0; i < kLinks; ++i)
    fs::create_symlink(i + 1 == kLinks ? "sets/real.set" : "link" + std::to_string(i + 1),
                       dir.File(i == 0 ? "standard.set" : "link" + std::to_string(i)));
  Child child(WYRM_SCRIPTED_PLAYER, {"series", "1", "2"}, dir.path());
  EditFirstBoardAndEnd(child);
  EXPECT_EQ(ReadBytes(dir.File("sets/real.set")), EditedImage());
  EXPECT_EQ(FolderEntries(dir.File("sets")), std::vector<std::string>{"real.set"});
  for (int i = 0; i < kLinks; ++i)
    EXPECT_TRUE(fs::is_symlink(dir.File(i == 0 ? "standard.set" : "link" + std::to_string(i))))
        << "link " << i << " was replaced";
}

TEST(RealProgramLimits, ASetOfEveryBoardNumberMadeByWyrmsetOpensInTheGame) {
  TempDir dir;
  {
    std::ofstream text(dir.File("all.txt"));
    const std::string wall(31, '#'), row = "#" + std::string(29, '.') + "#\n";
    std::string field = wall + "\n";
    for (int y = 1; y < 30; ++y) field += row;
    field += wall + "\n";
    for (int n = -32768; n <= 32767; ++n) text << "board " << n << "\n" << field;
  }
  const std::string import = "cd '" + dir.path() +
                             "' && '" WYRM_WYRMSET
                             "' import all.txt -o standard.set >/dev/null 2>&1";
  ASSERT_EQ(std::system(import.c_str()), 0) << "wyrmset refused the set";
  fs::remove(dir.File("all.txt"));
  ASSERT_EQ(fs::file_size(dir.File("standard.set")), kMaxBoardSetFileSize);
  const auto written = fs::last_write_time(dir.File("standard.set"));

  Child child(WYRM_SCRIPTED_PLAYER, {"series", "0", "0"}, dir.path());
  EXPECT_EQ(child.LineStarting("started", 30000), "started 65536");
  child.Signal(SIGTERM);
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::last_write_time(dir.File("standard.set")), written)
      << "an unchanged set was written";
}

// With a soft limit of 12 open files the file dialog's threads ran out of descriptors and the
// toolkit ended the program (status 133); the game now raises the soft limit to the hard one.
TEST(RealProgramLimits, TheFileDialogOpensUnderALowSoftLimitOfOpenFiles) {
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 256)
    GTEST_SKIP() << "the hard limit itself is low here (" << limit.rlim_max << ")";
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), Numbered({1}));
  WriteSetFile(dir.File("other.set"), series::Initial().boards);
  Child child("/bin/sh", {"-c", "ulimit -Sn 12 && exec \"$0\" series 1 2", WYRM_SCRIPTED_PLAYER},
              dir.path(), {"WYRM_OPEN=" + dir.File("other.set")});
  EditFirstBoardAndEnd(child, "opened 8");
  EXPECT_EQ(ReadBytes(dir.File("other.set")), EditedImage());
}

Bytes ScoreImage(const ScoreTable& table) {
  auto bytes = EncodeScoreTable(table);
  return {bytes.begin(), bytes.end()};
}

// Lifts the soft limit `resource` of the running child to its hard one.
void LiftLimit(const Child& child, __rlimit_resource resource) {
  rlimit limit{};
  ASSERT_EQ(::prlimit(child.pid(), resource, nullptr, &limit), 0);
  limit.rlim_cur = limit.rlim_max;
  ASSERT_EQ(::prlimit(child.pid(), resource, &limit, nullptr), 0);
}

// Under `ulimit -f` the first write past the limit ended the game by SIGXFSZ, with no word,
// its temporary file left and the change lost. Now each write fails as on a full disk, leaves
// nothing behind, and the changes reach their files once the limit is lifted.
TEST(RealProgramLimits, UnderAFileSizeLimitEachWriteFailsAsOnAFullDiskAndTheChangesWait) {
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), series::Initial().boards);
  WriteBytes(dir.File("topScore.scr"), ScoreImage(series::Initial().scores));
  const Bytes set = ReadBytes(dir.File("standard.set"));
  // Steps 2 and 3 of the series: Delete, then Reset Scores.
  Child child("/bin/sh", {"-c", "ulimit -Sf 0 && exec \"$0\" series 2 4", WYRM_SCRIPTED_PLAYER},
              dir.path(), {"WYRM_ANSWER_MESSAGES=1"});
  ASSERT_EQ(child.LineStarting("started"), "started 8");
  for (const char* what : {"the board set", "the top scores to"}) {
    auto message = child.LineStarting("message");
    ASSERT_TRUE(message) << "no word of " << what;
    EXPECT_TRUE(message->starts_with(std::string("message Cannot save ") + what)) << *message;
    EXPECT_TRUE(message->ends_with(": the disk is full")) << *message;
  }
  ASSERT_TRUE(child.LineStarting("done"));
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), set);
  EXPECT_EQ(ReadBytes(dir.File("topScore.scr")), ScoreImage(series::Initial().scores));
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"standard.set", "topScore.scr"}));

  LiftLimit(child, RLIMIT_FSIZE);
  child.Signal(SIGTERM);
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  series::State changed = series::Initial();
  for (int step : {2, 3}) series::Apply(changed, step);
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), SetImage(changed.boards));
  EXPECT_EQ(ReadBytes(dir.File("topScore.scr")), ScoreImage(changed.scores));
}

// The child's address space now, in bytes, as /proc tells it.
std::uint64_t AddressSpaceOf(const Child& child) {
  std::ifstream status("/proc/" + std::to_string(child.pid()) + "/status");
  for (std::string key; status >> key;) {
    std::uint64_t kb = 0;
    if (key == "VmSize:" && status >> kb) return kb * 1024;
  }
  return 0;
}

// Out of memory while writing a set of every board number (`ulimit -v` lowered once it was
// read), the game ended by SIGABRT and the change was lost. Now the write fails as on a full
// disk, the set's file stays whole, the game goes on, and the change reaches the file once
// there is memory again.
TEST(RealProgramLimits, RunningOutOfMemoryWhileWritingASetIsAFailedWriteAndTheChangeWaits) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a limit of address space";
#endif
  TempDir dir;
  {
    std::ofstream set(dir.File("standard.set"), std::ios::binary);
    std::array<std::uint8_t, kBoardRecordSize> record{};
    for (int n = -32768; n <= 32767; ++n) {
      EncodeBoard(Board(static_cast<std::int16_t>(n), OpenField()), record);
      set.write(reinterpret_cast<const char*>(record.data()), record.size());
    }
  }
  const Bytes set = ReadBytes(dir.File("standard.set"));
  ASSERT_EQ(set.size(), kMaxBoardSetFileSize);
  // Step 2 of the series deletes the second board, once the test has lowered the limit.
  Child child(WYRM_SCRIPTED_PLAYER, {"series", "2", "3"}, dir.path(),
              {"WYRM_ANSWER_MESSAGES=1", "WYRM_WAIT_FOR=" + dir.File("go")});
  ASSERT_EQ(child.LineStarting("started", 30000), "started 65536");
  // Room for the message, not for the set's new image of 126 MB.
  const rlimit tight{AddressSpaceOf(child) + (64u << 20), RLIM_INFINITY};
  ASSERT_EQ(::prlimit(child.pid(), RLIMIT_AS, &tight, nullptr), 0);
  std::ofstream(dir.File("go")).put('\n');
  auto message = child.LineStarting("message", 30000);
  ASSERT_TRUE(message) << "no word of the failed write";
  EXPECT_EQ(*message, "message Cannot save the board set " + dir.File("standard.set") +
                          ": there is not enough memory to write it");
  ASSERT_TRUE(child.LineStarting("done", 30000)) << "the game did not go on";
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), set);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"go", "standard.set"}));

  LiftLimit(child, RLIMIT_AS);
  child.Signal(SIGTERM);
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Bytes written = ReadBytes(dir.File("standard.set"));
  Bytes expected(set.begin(), set.begin() + kBoardRecordSize);
  expected.insert(expected.end(), set.begin() + 2 * kBoardRecordSize, set.end());
  EXPECT_TRUE(written == expected) << "the set holds " << written.size() / kBoardRecordSize
                                   << " boards, not the 65535 left after the delete";
}

// A failed allocation that left an event handler went through the toolkit's event loop to
// std::terminate: SIGABRT, and nothing written. Now the game ends in order, writing what it
// has (here the score table its folder lacked), with a status that says why.
TEST(RealProgramLimits, OutOfMemoryOutsideTheFilesEndsTheGameInOrderWithStatusThree) {
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), Numbered({1, 2}));
  Child child(WYRM_SCRIPTED_PLAYER, {"series", "0", "0"}, dir.path(),
              {"WYRM_OUT_OF_MEMORY_WHEN=" + dir.File("now")});
  ASSERT_TRUE(child.LineStarting("done"));
  std::ofstream(dir.File("now")).put('\n');
  EXPECT_TRUE(child.LineStarting("ended"));
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kOutOfMemoryStatus);
  EXPECT_EQ(ReadBytes(dir.File("topScore.scr")), ScoreImage(DefaultScoreTable()));
}

// Whether the process ignores or catches `signal`, as /proc tells it.
struct Disposition {
  bool ignored = false;
  bool caught = false;
};

Disposition DispositionOf(pid_t pid, int signal) {
  Disposition d;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const unsigned long long bit = 1ull << (signal - 1);
  for (std::string key; status >> key;) {
    std::string mask;
    if (key == "SigIgn:" && status >> mask) d.ignored = std::stoull(mask, nullptr, 16) & bit;
    if (key == "SigCgt:" && status >> mask) d.caught = std::stoull(mask, nullptr, 16) & bit;
  }
  return d;
}

// The installed program itself ignores SIGXFSZ, as the scripted one does.
TEST(RealProgramLimits, TheInstalledEntryIgnoresTheFileSizeSignal) {
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), Numbered({1}));
  Child child(WYRM_PROGRAM, {}, dir.path());
  ASSERT_TRUE(child.started());
  // Once it catches SIGTERM it is past its start.
  for (int i = 0; i < 2000 && !DispositionOf(child.pid(), SIGTERM).caught; ++i) ::usleep(5000);
  ASSERT_TRUE(DispositionOf(child.pid(), SIGTERM).caught) << "the program never came up";
  EXPECT_TRUE(DispositionOf(child.pid(), SIGXFSZ).ignored);
  child.Signal(SIGTERM);
  child.Wait();
}

// Started under nohup, SIGHUP stays ignored, and the game still ends in order on SIGTERM;
// started plainly, it catches SIGHUP to end in order.
TEST(RealProgramLimits, ASignalIgnoredAtTheStartStaysIgnored) {
  struct Case {
    const char* name;
    bool nohup;
  };
  for (const Case& c : {Case{"under nohup", true}, Case{"started plainly", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteSetFile(dir.File("standard.set"), Numbered({1, 2}));
    std::vector<std::string> args{"play"};
    if (c.nohup) args.insert(args.begin(), WYRM_SCRIPTED_PLAYER);
    Child child(c.nohup ? "/usr/bin/nohup" : WYRM_SCRIPTED_PLAYER, args, dir.path());
    ASSERT_TRUE(child.LineStarting("playing"));
    Disposition hup = DispositionOf(child.pid(), SIGHUP);
    EXPECT_EQ(hup.ignored, c.nohup);
    EXPECT_EQ(hup.caught, !c.nohup);
    EXPECT_TRUE(DispositionOf(child.pid(), SIGTERM).caught);
    child.Signal(c.nohup ? SIGHUP : SIGTERM);
    if (c.nohup) child.Signal(SIGTERM);
    EXPECT_TRUE(child.LineStarting("ended"));
    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
}  // namespace wyrm::test
