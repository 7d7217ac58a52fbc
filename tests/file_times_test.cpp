// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"

// Whether another program changed a file is told by its stamp only where the file system's
// times can tell it; they may move in coarse steps and run apart from the machine's clock.
namespace wyrm::test {
namespace {

// A file system whose times move in whole minutes and lag the machine's clock by ten
// seconds, as a network share with a clock of its own might.
class CoarseLaggingTimes : public FaultyFileOps {
 public:
  int Stat(int fd, struct stat& info) override {
    return Coarse(FaultyFileOps::Stat(fd, info), info);
  }
  int StatPath(const std::string& path, struct stat& info) override {
    return Coarse(FaultyFileOps::StatPath(path, info), info);
  }

 private:
  static int Coarse(int result, struct stat& info) {
    for (timespec* t : {&info.st_mtim, &info.st_ctim}) {
      t->tv_sec = t->tv_sec / 60 * 60 - 10;
      t->tv_nsec = 0;
    }
    return result;
  }
};

// Puts a wall into cell (x, y) of the set file's `record`-th board, in place: the file keeps
// its size, and within the step its times.
void WallInPlace(const std::string& path, int record, int x, int y) {
  const std::uint8_t wall[2] = {1, 0};
  const off_t at = static_cast<off_t>(record) * kBoardRecordSize + 2 + (x * kGridSize + y) * 2;
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, wall, 2, at), 2);
  ::close(fd);
}

// The system's calls, except that one file looks as if it last changed `ago` before it did.
class AgedFile : public FaultyFileOps {
 public:
  int StatPath(const std::string& path, struct stat& info) override {
    const int result = FaultyFileOps::StatPath(path, info);
    if (path == aged)
      for (timespec* t : {&info.st_mtim, &info.st_ctim}) t->tv_sec -= ago.count();
    return result;
  }
  std::string aged;
  std::chrono::seconds ago{0};
};

TEST(FileTimes, AStampIsSettledOnlyWhenTheFileIsOlderThanTheGamesLastWriteThereByMoreThanAStep) {
  struct Case {
    const char* what;
    bool writtenFirst;  // the store wrote a file on that file system before the stamp
    std::chrono::seconds ago;
    bool recent;
  } cases[] = {
      {"nothing written yet: how far the file system's time has gone is unknown", false,
       std::chrono::seconds(3600), true},
      {"an hour older than the game's write", true, std::chrono::seconds(3600), false},
      {"two seconds older, within a coarse step", true, std::chrono::seconds(2), true},
  };
  for (const Case& c : cases) {
    TempDir folder;
    AgedFile ops;
    TestFileStore files(folder.path(), ops);
    ops.aged = folder.File("a.set");
    ops.ago = c.ago;
    WriteBytes(ops.aged, {1, 2, 3});
    const std::vector<std::uint8_t> other{5};
    if (c.writtenFirst) {
      ASSERT_FALSE(files.WriteFile(folder.File("b.set"), other));
    }
    EXPECT_EQ(files.StampOf(ops.aged).recent, c.recent) << c.what;
  }
}

TEST(FileTimes, AChangeWithinTheStepOfTheGamesOwnWriteIsFoundThoughTheGamesClockIsAhead) {
  CoarseLaggingTimes times;
  GameHarness h(GameHarness::DefaultBoards(), true, &times);
  const std::string set = h.File("standard.set");
  ShowBoard(*h.game, 3);
  h.game->OnKeyDown(Key::Delete, false);  // the game writes boards 1 and 2
  ASSERT_EQ(DecodeBoardSet(ReadBytes(set)).boards.size(), 2u);

  WallInPlace(set, 0, 7, 9);  // another program, in the same minute: board 1 gets a wall
  ShowBoard(*h.game, 2);
  h.game->OnKeyDown(Key::Delete, false);

  DecodedBoards file = DecodeBoardSet(ReadBytes(set));
  ASSERT_EQ(file.boards.size(), 1u);
  EXPECT_EQ(file.boards[0]->Grid[7][9], CellCode::Wall) << "the other program's wall is lost";
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_TRUE(h.dialogs.messages[0].text.starts_with("Another program changed"))
      << h.dialogs.messages[0].text;
}

}  // namespace
}  // namespace wyrm::test
