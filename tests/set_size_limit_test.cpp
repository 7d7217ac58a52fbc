// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boards/BoardSetFile.h"
#include "resources/Texts.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

// Every set the format can describe opens; a file larger than that, or a set larger than the
// memory there is, is told as such, never as a missing set, and the game goes on.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

TEST(SetSizeLimit, ASetFileOfEveryNumberOpensAndOneRecordMoreIsTooLargeNotMissing) {
  struct Case {
    const char* name;
    std::size_t size;  // of a sparse file: every record board 0 but the first
    int boards;        // after Open Board Set: its boards, or standard.set's 3 when refused
    const char* message;
  };
  const Case cases[] = {
      {"at the limit", kMaxBoardSetFileSize, 2, nullptr},
      {"beyond the old cap of 64 MiB", (64u << 20) + kBoardRecordSize, 2, nullptr},
      {"one record over", kMaxBoardSetFileSize + kBoardRecordSize, 3,
       ": it is larger than a set of 65,536 boards, the most a set can hold."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    const std::string path = h.File("big.set");
    WriteSetFile(path, Numbered({9}));
    fs::resize_file(path, c.size);  // sparse: costs no disk
    h.dialogs.fileAnswers.push_back(path);
    h.game->OnCommand(CommandId::OpenBoardSet);
    EXPECT_EQ(h.game->game().loaded.Boards.Count(), c.boards);
    if (!c.message) {
      EXPECT_TRUE(h.dialogs.messages.empty());
      continue;
    }
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Cannot open the board set " + path + c.message);
    EXPECT_EQ(h.dialogs.messages[0].caption, text::kErrorCaption);
  }
}

std::size_t VirtualMemoryInUse() {
  std::ifstream status("/proc/self/status");
  std::string key;
  std::size_t kib = 0;
  while (status >> key)
    if (key == "VmSize:" && status >> kib) break;
  return kib * 1024;
}

// Checks made in a child that runs short of memory; the exit status names the first that
// failed.
int StartShortOfMemory() {
  GameHarness h(Numbered({1}), false);
  // 30,000 boards: 58 MB in memory, more than the limit leaves.
  std::vector<std::int16_t> numbers(30000);
  for (int i = 0; i < 30000; ++i) numbers[i] = static_cast<std::int16_t>(i + 1);
  WriteSetFile(h.File("standard.set"), Numbered(numbers));
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  const rlimit tight{VirtualMemoryInUse() + (24u << 20), limit.rlim_max};
  if (::setrlimit(RLIMIT_AS, &tight) != 0) return 10;
  h.Start();
  if (h.dialogs.messages.size() != 1) return 11;
  if (h.dialogs.messages[0].text != "Cannot open the board set " + h.File("standard.set") +
                                        ": there is not enough memory to hold it.")
    return 12;
  if (h.game->game().loaded.SetLoaded || h.game->game().loaded.Boards.Count() != 0) return 13;
  // With the memory back, the same set opens.
  if (::setrlimit(RLIMIT_AS, &limit) != 0) return 14;
  h.dialogs.fileAnswers.push_back(h.File("standard.set"));
  h.game->OnCommand(CommandId::OpenBoardSet);
  if (h.game->game().loaded.Boards.Count() != 30000 || h.dialogs.messages.size() != 1) return 15;
  return 0;
}

TEST(SetSizeLimit, RunningOutOfMemoryWhileReadingTheSetIsAMessageAndAGameWithNoSet) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a limit of address space";
#endif
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(StartShortOfMemory());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see StartShortOfMemory for what the status means";
}

}  // namespace
}  // namespace wyrm::test
