// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/ReplayFile.h"
#include "posix/FolderLock.h"
#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtEndRequests.h"
#include "qt/QtMainWindow.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/player/Child.h"
#include "tests/qt/player/CrashSeries.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// The program ends in order when the system or the desktop session asks: the game stops
// without a question, the files are written whole, nothing else is left in the folder, and
// the exit status is 0.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// The game the end stopped, kept whole as the last game's replay.
void ExpectLastGameStopped(const TempDir& dir) {
  DecodedReplay replay = DecodeReplay(ReadBytes(dir.File("last.wyrmreplay")));
  ASSERT_TRUE(replay.record.has_value()) << replay.problem;
  EXPECT_EQ(replay.record->outcome.ending, GameRecord::Ending::Stopped);
  EXPECT_EQ(replay.record->setName, "standard");
}

void ExpectEndedInOrder(Child& child, const TempDir& dir, const std::vector<std::uint8_t>& set) {
  EXPECT_TRUE(child.LineStarting("ended")) << "the event loop did not return";
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Each end comes during a game, which is kept as the last game's replay.
  EXPECT_EQ(FolderEntries(dir.path()),
            (std::vector<std::string>{"last.wyrmreplay", "standard.set", "topScore.scr"}));
  ExpectLastGameStopped(dir);
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), set);
  auto table = DecodeScoreTable(ReadBytes(dir.File("topScore.scr")));
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(FieldText((*table)[0].Name), "Vok");
}

struct Ending {
  const char* mode;   // what the scripted player does
  const char* ready;  // the line it says when it is there
  int signal;
  friend void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.mode << " then signal " << e.signal;
  }
};

class OrderlyEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(OrderlyEnd, TheRealWindowSignalledInPlayOrWhileAskingEndsInOrderWithStatusZero) {
  const Ending& e = GetParam();
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), Numbered({1, 2, 3}));
  const auto set = ReadBytes(dir.File("standard.set"));
  Child child(WYRM_SCRIPTED_PLAYER, {e.mode}, dir.path());
  ASSERT_TRUE(child.LineStarting(e.ready)) << e.mode;
  child.Signal(e.signal);
  ExpectEndedInOrder(child, dir, set);  // no saved game: the question was answered no
}

INSTANTIATE_TEST_SUITE_P(
    Signals, OrderlyEnd,
    ::testing::Values(Ending{"play", "playing", SIGTERM}, Ending{"play", "playing", SIGINT},
                      Ending{"play", "playing", SIGHUP}, Ending{"question", "asking", SIGTERM}),
    [](const auto& info) {
      return std::string(info.param.mode) + "_" + std::to_string(info.param.signal);
    });

// The last game cannot be written (a folder has its name): the end by signal still ends in
// order, and names the file on standard error as it names every write it could not make.
TEST(OrderlyEndOfTheProgram, ALastGameThatCannotBeWrittenAtASignalIsNamedOnStandardError) {
  TempDir dir, logs;
  WriteSetFile(dir.File("standard.set"), Numbered({1, 2, 3}));
  fs::create_directory(dir.File("last.wyrmreplay"));
  Child child(
      "/bin/sh",
      {"-c", "exec \"$0\" \"$1\" 2>\"$2\"", WYRM_SCRIPTED_PLAYER, "play", logs.File("stderr")},
      dir.path());
  ASSERT_TRUE(child.LineStarting("playing"));
  child.Signal(SIGTERM);
  EXPECT_TRUE(child.LineStarting("ended")) << "the event loop did not return";
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  // The status tells of the player's confirmed changes, and every one was written.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::is_directory(dir.File("last.wyrmreplay")));
  std::stringstream errors;
  errors << std::ifstream(logs.File("stderr")).rdbuf();
  EXPECT_NE(errors.str().find("Cannot save the replay to " + dir.File("last.wyrmreplay")),
            std::string::npos)
      << errors.str();
}

TEST(OrderlyEndOfTheProgram, TheInstalledEntryEndsOnTerminationWithStatusZero) {
  TempDir dir;
  WriteSetFile(dir.File("standard.set"), Numbered({1, 2}));
  const auto set = ReadBytes(dir.File("standard.set"));
  Child child(WYRM_PROGRAM, {}, dir.path());
  ASSERT_TRUE(child.started());
  // Nothing to hear from it: give it the time to come up (on a slow machine, an early
  // signal only ends it during its start, which must end in order too).
  usleep(700 * 1000);
  child.Signal(SIGTERM);
  int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"standard.set", "topScore.scr"}));
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), set);
  EXPECT_EQ(ReadBytes(dir.File("topScore.scr")).size(), kScoreTableSize);
}

std::vector<std::uint8_t> SetImage(const std::vector<Board>& boards) {
  TempDir scratch;
  WriteSetFile(scratch.File("image.set"), boards);
  return ReadBytes(scratch.File("image.set"));
}

// Another program holds the folder's lock while the player stores a board: the write fails and
// the board is kept in memory. Quit then asks, and Retry writes it once the other program is
// done; a signal retries for a while, and the exit status says whether the board was lost.
TEST(OrderlyEndOfTheProgram, ABoardKeptInMemoryByAHeldLockIsWrittenAtTheEndOrItsLossIsTheStatus) {
  struct Case {
    const char* name;
    const char* mode;  // quit: Quit, each question answered Retry; edit: ended by SIGTERM
    int letGoAfterMs;  // the other program lets go of the lock this long after the end began;
                       // -1: never
    int status;
  };
  const Case cases[] = {
      {"Quit, and Retry once the other program is done", "quit", 0, 0},
      // Past the first try's wait for the lock (2 s): only a second try finds it free.
      {"SIGTERM, the other program done meanwhile", "edit", 2500, 0},
      {"SIGTERM, the lock held throughout", "edit", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, logs;
    WriteSetFile(dir.File("standard.set"), series::Initial().boards);
    const auto before = ReadBytes(dir.File("standard.set"));
    auto table = EncodeScoreTable(DefaultScoreTable());
    WriteBytes(dir.File("topScore.scr"), {table.begin(), table.end()});
    FileLock other = FolderLock::Take(dir.File("standard.set"), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.held());

    Child child(
        "/bin/sh",
        {"-c", "exec \"$0\" \"$1\" 2>\"$2\"", WYRM_SCRIPTED_PLAYER, c.mode, logs.File("stderr")},
        dir.path());
    ASSERT_EQ(child.LineStarting("started"), "started 8");
    auto told = child.LineStarting("message");
    ASSERT_TRUE(told.has_value()) << "the failed write was not told";
    EXPECT_NE(told->find("another program"), std::string::npos) << *told;
    EXPECT_EQ(told->find("try again"), std::string::npos) << "no retry is offered there";
    ASSERT_TRUE(child.LineStarting("done"));
    if (std::string(c.mode) == "quit")
      ASSERT_TRUE(child.LineStarting("asking")) << "Quit did not ask";
    else
      child.Signal(SIGTERM);
    const bool letGo = c.letGoAfterMs >= 0;
    if (letGo) {
      usleep(static_cast<useconds_t>(c.letGoAfterMs) * 1000);
      other = FileLock();
    }

    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    series::State edited = series::Initial();
    series::Apply(edited, 1);
    EXPECT_EQ(ReadBytes(dir.File("standard.set")), letGo ? SetImage(edited.boards) : before);
    EXPECT_EQ(FolderEntries(dir.path()),
              (std::vector<std::string>{"standard.set", "topScore.scr"}));
    std::stringstream errors;
    errors << std::ifstream(logs.File("stderr")).rdbuf();
    const bool named = errors.str().find("Cannot save the board set " + dir.File("standard.set")) !=
                       std::string::npos;
    EXPECT_EQ(named, c.status != 0) << errors.str();
  }
}

// The session's end, in the program itself: the save question only where the session
// manager lets the game ask.
class SessionEndTest : public ::testing::Test, public WithApp {
 protected:
  SessionEndTest()
      : files(home.path()), dialogs(window), game(Platform{window, dialogs, files, clock}) {
    WriteSetFile(home.File("standard.set"), Numbered({1, 2}));
    window.Attach(game);
    game.OnSetUp();
    window.show();
    window.MenuAction(CommandId::NewGame)->trigger();
  }
  TempDir home;
  TestFileStore files;
  SystemClock clock;
  QtMainWindow window;
  QtDialogs dialogs;
  GameWindow game;
  QtEndRequests ends{window, dialogs};

  // Ends the program during a game; returns whether the save question came (answered no).
  bool AskedOnTheWay(bool mayAsk) {
    EXPECT_TRUE(game.game().round.InGame);
    bool asked = false;
    auto modal = WhenModal([&](QWidget& box) {
      asked = true;
      static_cast<QDialog&>(box).reject();
    });
    ends.End(mayAsk);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(game.game().round.InGame);
    EXPECT_EQ(FolderEntries(home.path()),
              (std::vector<std::string>{"last.wyrmreplay", "standard.set", "topScore.scr"}));
    ExpectLastGameStopped(home);
    return asked;
  }
};

TEST_F(SessionEndTest, WithLeaveToAskTheSaveQuestionComesAndTheWindowCloses) {
  EXPECT_TRUE(AskedOnTheWay(true));
}

TEST_F(SessionEndTest, WithoutLeaveToAskNothingIsAskedAndTheWindowCloses) {
  EXPECT_FALSE(AskedOnTheWay(false));
}

}  // namespace
}  // namespace wyrm::test
