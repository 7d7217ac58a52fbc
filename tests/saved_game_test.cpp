// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "scores/SavedGame.h"
#include "scores/ScoreTable.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// Checks saving a running game and resuming it, driving the game window with scripted dialogs and
// files in the harness's home folder. Saved holds a record's values and SavedBytes lays them out
// as 53 bytes, which the tests compare with the file the game writes or hand to the game as a file
// to load. Answers must be queued in the dialogs before the call that asks for them. Saved's
// defaults match the state that SavedGameTest::InGame sets up, so SavedBytes({}) is the file
// expected for that game, and a test names just the fields it changes.
struct Saved {
  std::string setName = "standard";
  std::int16_t board = 2;
  std::int16_t level = 5;
  std::int32_t score = 1234;
  std::int16_t lives = 1;
  std::int32_t time = 40000;
};

// A saved game laid out byte by byte: Name empty, SetName at 9, Level 18, Time 20, Score 24,
// Reserved 28..48, BoardNumber 49, Lives 51.
std::vector<std::uint8_t> SavedBytes(const Saved& s) {
  std::vector<std::uint8_t> b(kSavedGameSize, 0);
  // The copy stops at 9 bytes so that a long name cannot run into Level at 18. "standard" takes 8
  // bytes, and the zero already in the ninth ends it.
  std::memcpy(&b[9], s.setName.data(), std::min<std::size_t>(s.setName.size(), 9));
  // Writes the low bytes of v, lowest first, whatever the byte order of the machine: a time of
  // 40000 (0x9C40) becomes 40 9C 00 00. Negative values go in as two's complement, so board -7
  // becomes F9 FF.
  auto put = [&b](std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xFF;
  };
  put(18, static_cast<std::uint16_t>(s.level), 2);
  put(20, static_cast<std::uint32_t>(s.time), 4);
  put(24, static_cast<std::uint32_t>(s.score), 4);
  put(49, static_cast<std::uint16_t>(s.board), 2);
  put(51, static_cast<std::uint16_t>(s.lives), 2);
  return b;
}

// Lists the direct entries of the folder, subfolders included, without looking inside them.
// Comparing the whole set also catches a leftover temporary file, which a check for one expected
// name would miss.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The file store's calls, where one file can stop opening after it has been opened once: a
// set file that goes away between the look before a switch and the opening itself.
class VanishingFileOps : public FaultyFileOps {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override {
    // The count goes up just for the vanishing path, because && skips the increment for other
    // files. The first open finds 0 and passes through; from the second on the file is reported as
    // missing, although it is still on disk.
    if (path == vanishing && opened++ > 0) {
      errno = ENOENT;
      return -1;
    }
    return FaultyFileOps::Open(path, flags, mode);
  }
  std::string vanishing;
  int opened = 0;
};

// The game just started on "standard.set" (boards 1, 2, 3) with the default score table.
struct SavedGameTest : ::testing::Test {
  // The harness gets the address of ops, so a fault armed later in a test body reaches the game
  // that was built here.
  SavedGameTest() : h(GameHarness::DefaultBoards(), true, &ops) {}

  // The running game that a stop offers to save.
  void InGame() {
    // These values must stay equal to the defaults of Saved, since the saving tests compare the
    // written file with SavedBytes({}). The set name in that record comes from the loaded
    // "standard.set", not from anything set here.
    GameWindow& g = *h.game;
    SceneOf(g).round.InGame = true;
    SceneOf(g).loaded.ShownBoard = SceneOf(g).loaded.CurrentBoard =
        SceneOf(g).loaded.Boards.FindNumber(2);
    SceneOf(g).round.Level = 5;
    SceneOf(g).round.Score = 1234;
    SceneOf(g).round.Lives = 1;
    SceneOf(g).round.GameTime = 40000;
  }

  // Writes a saved game into the folder and loads it through the file-open dialog.
  std::string Load(const std::vector<std::uint8_t>& bytes, const std::string& name = "g.sav") {
    WriteBytes(h.File(name), bytes);
    h.dialogs.fileAnswers.push_back(h.File(name));
    SceneSavedGames(*h.game).LoadSavedGame();
    // The path goes back to the caller because a refusal names the file, and the tests look for it
    // in the message.
    return h.File(name);
  }

  // Must stay declared before h: members are built in this order and destroyed in reverse, so the
  // file operations outlive the harness that points to them.
  VanishingFileOps ops;  // passes everything through until a test arms a fault
  GameHarness h;
};

// --- Saving

TEST_F(SavedGameTest, SavesTheRunningGameAsOne53ByteRecordWithAnEmptyName) {
  InGame();
  h.dialogs.answers.push_back(Answer::Ok);
  h.dialogs.inputAnswers.push_back("game1");
  SceneSavedGames(*h.game).OfferSaveGame();

  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "Save this Game?");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Message");
  EXPECT_EQ(h.dialogs.messages[0].buttons, MessageButtons::OkCancel);
  ASSERT_EQ(h.dialogs.inputs.size(), 1u);
  EXPECT_EQ(h.dialogs.inputs[0].title, "Data Entry");
  EXPECT_EQ(h.dialogs.inputs[0].prompt, "Enter name of game:");
  EXPECT_EQ(h.dialogs.inputs[0].initial, "");
  EXPECT_EQ(h.dialogs.inputs[0].maxLength, 8);
  // Comparing the whole file also proves that the name field and the reserved bytes are zero and
  // that nothing follows byte 53.
  EXPECT_EQ(ReadBytes(h.File("game1.sav")), SavedBytes({}));
}

TEST_F(SavedGameTest, SavingUnderAnExistingNameReplacesThatFileWhole) {
  InGame();
  // The old file is longer than a saved game, so writing over it in place without cutting it would
  // leave 47 bytes of 0x77 at the end.
  WriteBytes(h.File("game1.sav"), std::vector<std::uint8_t>(100, 0x77));
  h.dialogs.answers.push_back(Answer::Ok);
  h.dialogs.inputAnswers.push_back("game1");
  SceneSavedGames(*h.game).OfferSaveGame();
  EXPECT_EQ(ReadBytes(h.File("game1.sav")), SavedBytes({}));
  EXPECT_EQ(FilesIn(h.home.path()), (std::set<std::string>{"game1.sav", "standard.set"}));
}

TEST_F(SavedGameTest, CancellingTheQuestionOrTheNameWritesNothing) {
  InGame();
  // The first offer is cancelled at the question, so no name is asked for. The second passes the
  // question and is cancelled at the name prompt, which is why one input is counted after both.
  h.dialogs.answers = {Answer::Cancel, Answer::Ok};
  h.dialogs.inputAnswers.push_back(std::nullopt);
  SceneSavedGames(*h.game).OfferSaveGame();
  EXPECT_TRUE(h.dialogs.inputs.empty());
  SceneSavedGames(*h.game).OfferSaveGame();
  EXPECT_EQ(h.dialogs.inputs.size(), 1u);
  EXPECT_EQ(FilesIn(h.home.path()), std::set<std::string>{"standard.set"});
}

TEST_F(SavedGameTest, ATypedNameThatCannotBeAFileNameIsRefusedAndAskedAgain) {
  InGame();
  // "../evil" would land one level above the home folder, where FilesIn does not look, so the
  // parent is checked separately at the end.
  const std::string parent = fs::path(h.home.path()).parent_path().string();
  for (std::string bad : {"", "a/b", "..", "../evil", "a.b", "a b", "a\\b", " "}) {
    // Without this, the good.sav of the previous pass would satisfy the check below even if this
    // pass saved nothing.
    fs::remove(h.File("good.sav"));
    h.dialogs.messages.clear();
    h.dialogs.inputs.clear();
    h.dialogs.answers.push_back(Answer::Ok);
    h.dialogs.inputAnswers = {bad, "good"};
    SceneSavedGames(*h.game).OfferSaveGame();

    // Two prompts, the bad name and then the good one, but a single "Save this Game?": the second
    // message is the refusal, so the retry goes back to the name and not to the question.
    EXPECT_EQ(h.dialogs.inputs.size(), 2u) << bad;
    ASSERT_EQ(h.dialogs.messages.size(), 2u) << bad;
    EXPECT_EQ(h.dialogs.messages[1].caption, "WyrmPath Error Message");
    EXPECT_NE(h.dialogs.messages[1].text.find("Cannot save the game"), std::string::npos);
    EXPECT_EQ(FilesIn(h.home.path()), (std::set<std::string>{"good.sav", "standard.set"})) << bad;
  }
  EXPECT_FALSE(fs::exists(parent + "/evil.sav"));
}

TEST_F(SavedGameTest, AGameThatCannotBeWrittenIsReportedAndLeavesNoPartialFile) {
  InGame();
  // A folder that is not empty stands where the file should go. It can be neither replaced by a
  // file nor removed as an empty folder, so this save fails because of its target, while "full"
  // fails during the write.
  fs::create_directories(h.File("blocked.sav") + "/keep");
  const auto oldSave = std::vector<std::uint8_t>(53, 0x66);
  WriteBytes(h.File("full.sav"), oldSave);
  for (std::string name : {"blocked", "full"}) {
    h.dialogs.messages.clear();
    h.dialogs.log.clear();
    if (name == "full") ops.ShortWriteAt(1, true);  // the disk fills up halfway
    h.dialogs.answers.push_back(Answer::Ok);
    h.dialogs.inputAnswers.push_back(name);
    SceneSavedGames(*h.game).OfferSaveGame();
    // Disarms the fault before the checks, so that it cannot touch later file calls.
    ops.Reset();

    ASSERT_EQ(h.dialogs.messages.size(), 2u) << name;
    EXPECT_EQ(h.dialogs.log[2], "beep") << name;
    EXPECT_NE(h.dialogs.messages[1].text.find(h.File(name + ".sav")), std::string::npos)
        << h.dialogs.messages[1].text;
  }
  EXPECT_TRUE(fs::is_directory(h.File("blocked.sav") + "/keep"));
  // The earlier save survives the failed write byte for byte, so the new bytes must not go over
  // the old file before they are complete.
  EXPECT_EQ(ReadBytes(h.File("full.sav")), oldSave);
  EXPECT_EQ(FilesIn(h.home.path()),
            (std::set<std::string>{"blocked.sav", "full.sav", "standard.set"}));
}

TEST_F(SavedGameTest, ASetWhoseNameWouldLeadToAnotherFileIsNotSavedOn) {
  InGame();
  TempDir elsewhere;
  // A saved game keeps just a short set name, not a path. "longername" has 10 characters and the
  // 9-byte field holds 8 and a NUL; a dot, a blank or another ending does not come back from the
  // name; and "standard.set" in another folder would be taken for the one in the home folder.
  for (const std::string& setPath : {h.File("longername.set"), h.File("a.b.set"), h.File("Std.SET"),
                                     h.File("my set.set"), elsewhere.File("standard.set")}) {
    SceneOf(*h.game).loaded.SetPath = setPath;
    h.dialogs.messages.clear();
    SceneSavedGames(*h.game).OfferSaveGame();
    // Told why, instead of being asked "Save this Game?" and then refused.
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << setPath;
    EXPECT_NE(h.dialogs.messages[0].text.find(setPath), std::string::npos);
    EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
    EXPECT_EQ(h.dialogs.messages[0].buttons, MessageButtons::Ok);
  }
  EXPECT_TRUE(h.dialogs.inputs.empty());
  EXPECT_EQ(FilesIn(h.home.path()), std::set<std::string>{"standard.set"});
}

// --- Loading

TEST_F(SavedGameTest, LoadingOnTheLoadedSetBeepsOnceWritesNoSetAndTakesTheSavedValues) {
  GameWindow& g = *h.game;
  fs::remove(h.File("standard.set"));  // a write-back would bring it back
  ScoreTable table = DefaultScoreTable();
  // The table's best score and the stale round values below all differ from what is expected after
  // loading, so the checks for 47000 and 0 pass only if loading sets them.
  table[0].Score = 47000;
  GiveScoreTable(g, table);
  SceneOf(g).round.SecondTicks = 7;
  SceneOf(g).round.TopScore = 5;
  Load(SavedBytes({}));

  EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.sav"});
  EXPECT_EQ(h.dialogs.beeps, 1);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(fs::exists(h.File("standard.set")));
  EXPECT_EQ(g.game().round.Level, 5);
  EXPECT_EQ(g.game().round.Score, 1234);
  EXPECT_EQ(g.game().round.Lives, 1);
  EXPECT_EQ(g.game().round.GameTime, 40000);
  EXPECT_EQ(g.game().round.SecondTicks, 0);
  EXPECT_EQ(g.game().round.TopScore, 47000);
  EXPECT_TRUE(g.game().round.InGame);
  ASSERT_NE(g.game().loaded.CurrentBoard, nullptr);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Number, 2);
  EXPECT_EQ(g.game().loaded.ShownBoard, g.game().loaded.CurrentBoard);
  // A resumed game continues on board 2, but its start board is the first of the set, not the
  // saved one.
  EXPECT_EQ(g.game().loaded.StartBoard, g.game().loaded.Boards.At(0));
  EXPECT_EQ(h.host.EnabledCommands(),
            (std::vector<CommandId>{CommandId::NewGame, CommandId::Quit, CommandId::StopGame,
                                    CommandId::Pause, CommandId::HowToPlay, CommandId::About}));
  // The saved board starts afresh: a new snake on the entrance and the clock running.
  ASSERT_NE(g.game().field.Head, nullptr);
  EXPECT_EQ(g.game().field.Head->X, 15);
  EXPECT_EQ(g.game().field.Head->Y, 30);
  EXPECT_TRUE(h.host.TimerRunning());
}

TEST_F(SavedGameTest, ALongerFileIsReadFromItsFirst53Bytes) {
  auto bytes = SavedBytes({.board = 3, .level = 10});
  bytes.resize(200, 0x7F);
  Load(bytes);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(h.game->game().round.Level, 10);
  ASSERT_NE(h.game->game().loaded.CurrentBoard, nullptr);
  EXPECT_EQ(h.game->game().loaded.CurrentBoard->Number, 3);
}

// Bytes 29 to 48 are set by nothing and read by nothing: a game saved elsewhere keeps them when
// it is resumed here and saved again.
TEST_F(SavedGameTest, AResumedGameSavedAgainKeepsTheBytesNoOneReads) {
  auto bytes = SavedBytes({});
  // Filling a byte with its own offset makes a shifted or swapped byte show up. Byte 28, the first
  // reserved one, stays zero.
  for (std::size_t i = 29; i <= 48; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  Load(bytes);
  ASSERT_TRUE(h.game->game().round.InGame);
  h.dialogs.answers.push_back(Answer::Ok);
  h.dialogs.inputAnswers.push_back("again");
  h.game->OnCommand(CommandId::StopGame);
  // No tick runs between loading and stopping, so time, score and lives are still the saved ones
  // and the whole file can be compared.
  EXPECT_EQ(ReadBytes(h.File("again.sav")), bytes);
}

TEST_F(SavedGameTest, ACancelledDialogOrAFileThatCannotBeOpenedChangesNothingSilently) {
  // A cancelled dialog, a file that does not exist and a folder: one answer for each pass of the
  // loop.
  h.dialogs.fileAnswers = {std::nullopt, h.File("none.sav"), h.home.path()};
  for (int i = 0; i < 3; ++i) SceneSavedGames(*h.game).LoadSavedGame();
  EXPECT_EQ(h.dialogs.filePatterns.size(), 3u);
  EXPECT_EQ(h.dialogs.beeps, 0);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(h.game->game().round.InGame);
}

TEST_F(SavedGameTest, ASavedGameThatCannotBeResumedIsRefusedAndTheLoadedSetStays) {
  WriteSetFile(h.File("other.set"), {Board(4, OpenField())});
  WriteBytes(h.File("empty.set"), {});
  fs::create_directory(h.File("dir.set"));
  auto noNul = SavedBytes({});
  // Nine letters fill the field from 9 to 17 completely, so no NUL ends the name before Level
  // begins.
  std::memcpy(&noNul[9], "abcdefghi", 9);
  auto shortFile = SavedBytes({});
  shortFile.resize(52);
  auto huge = SavedBytes({});
  // Extra bytes alone are no reason to refuse, as a 200-byte file loads; a megabyte is.
  huge.resize(1 << 20);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"52 bytes", shortFile},
      {"a megabyte", huge},
      {"level 0", SavedBytes({.level = 0})},
      {"level 11", SavedBytes({.level = 11})},
      {"negative lives", SavedBytes({.lives = -1})},
      {"a negative time", SavedBytes({.time = -1})},
      {"the lowest time", SavedBytes({.time = std::numeric_limits<std::int32_t>::min()})},
      {"a set name without its NUL", noNul},
      {"a set name going up", SavedBytes({.setName = "../evil"})},
      {"a set name with a slash", SavedBytes({.setName = "a/b"})},
      {"a set name with a backslash", SavedBytes({.setName = "a\\b"})},
      {"a set name of two dots", SavedBytes({.setName = ".."})},
      {"a set name with a blank", SavedBytes({.setName = "a b"})},
      {"a set name with a control character", SavedBytes({.setName = "a\x01"})},
      {"an empty set name", SavedBytes({.setName = ""})},
      {"a set with no file", SavedBytes({.setName = "nosuch"})},
      {"a set file that is a folder", SavedBytes({.setName = "dir"})},
      {"a set with no board", SavedBytes({.setName = "empty"})},
      {"another set without the board", SavedBytes({.setName = "other", .board = 5})},
      {"the loaded set without the board", SavedBytes({.board = 99})},
  };
  fs::remove(h.File("standard.set"));  // a write-back would bring it back
  GameWindow& g = *h.game;
  // Holding the pointer shows that a refusal leaves the very board on show in place, which equal
  // board counts and paths alone would not prove.
  const Board* shown = g.game().loaded.ShownBoard;
  for (const Case& c : cases) {
    h.dialogs.messages.clear();
    std::string path = Load(c.bytes);
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.what;
    EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message") << c.what;
    EXPECT_NE(h.dialogs.messages[0].text.find("Cannot resume the saved game " + path),
              std::string::npos)
        << c.what << ": " << h.dialogs.messages[0].text;
    EXPECT_FALSE(g.game().round.InGame) << c.what;
    EXPECT_FALSE(h.host.TimerRunning()) << c.what;
    EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set")) << c.what;
    EXPECT_TRUE(g.game().loaded.SetLoaded) << c.what;
    EXPECT_EQ(g.game().loaded.Boards.Count(), 3) << c.what;
    EXPECT_EQ(g.game().loaded.ShownBoard, shown) << c.what;
    EXPECT_FALSE(fs::exists(h.File("standard.set"))) << c.what;
  }
  // The messages are cleared on each pass but the beeps are not, so the total over the 20 cases
  // must be 20.
  EXPECT_EQ(h.dialogs.beeps, static_cast<int>(std::size(cases)));  // one with each message
  EXPECT_FALSE(fs::exists(fs::path(h.home.path()).parent_path() / "evil.set"));
}

TEST_F(SavedGameTest, ASetThatCannotBeWrittenBackIsKeptAndTheGameNotResumed) {
  WriteSetFile(h.File("other.set"), {Board(4, OpenField()), Board(5, OpenField())});
  fs::remove(h.File("standard.set"));
  // The write-back fails on this folder. Board 5 does exist in other.set, so the failed write is
  // what stops the resume.
  fs::create_directories(h.File("standard.set") + "/keep");
  SceneOf(*h.game).loaded.SetUnwritten = true;  // a change to write back first
  Load(SavedBytes({.setName = "other", .board = 5}));
  EXPECT_FALSE(h.dialogs.messages.empty());
  EXPECT_NE(h.dialogs.messages.back().text.find("stays loaded"), std::string::npos);
  EXPECT_FALSE(h.game->game().round.InGame);
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
}

TEST_F(SavedGameTest, ASetFileGoneAtTheSwitchBringsBackTheSetThatWasLoaded) {
  WriteSetFile(h.File("other.set"), {Board(4, OpenField()), Board(5, OpenField())});
  // The look before the switch uses up the one open that succeeds, so the failure comes when the
  // game is already changing sets and has to return to the old one.
  ops.vanishing = h.File("other.set");
  std::string path = Load(SavedBytes({.setName = "other", .board = 5}));
  ASSERT_FALSE(h.dialogs.messages.empty());
  EXPECT_NE(h.dialogs.messages.back().text.find("Cannot resume the saved game " + path),
            std::string::npos);
  GameWindow& g = *h.game;
  EXPECT_FALSE(g.game().round.InGame);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  EXPECT_EQ(g.game().loaded.Boards.Count(), 3);
  ASSERT_NE(g.game().loaded.ShownBoard, nullptr);
  // The board is checked by its place in the set, which holds even if the set was read again and
  // its boards are new objects.
  EXPECT_EQ(g.game().loaded.Boards.IndexOf(g.game().loaded.ShownBoard), 0);
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::SetUpGame));
}

// --- With the rest of the game

// Resumed at the ends of their ranges, the time, the score and the lives stop there: the
// next second, the next apple and the next exit never wrap them round.
TEST(SavedGameInPlay, ExtremeValuesPlayOnWithoutWrapping) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
  constexpr std::int16_t kMostLives = std::numeric_limits<std::int16_t>::max();
  struct Case {
    const char* what;
    std::int16_t board;
    Saved saved;
    std::int32_t score;  // after one apple and leaving by the exit
  };
  const Case cases[] = {
      {"all at their largest",
       3,
       {.board = 3, .level = 10, .score = kTop, .lives = kMostLives, .time = kTop},
       kTop},
      {"one point short",
       3,
       {.board = 3, .level = 10, .score = kTop - 1, .lives = kMostLives - 1, .time = kTop - 1},
       kTop},
      {"a negative board at the lowest score",
       -7,
       {.board = -7, .level = 10, .score = kBottom + 3, .lives = 0, .time = 0},
       kBottom},
  };
  for (const Case& c : cases) {
    GameHarness h({Board(c.board, OpenField())});
    GameWindow& g = *h.game;
    WriteBytes(h.File("g.sav"), SavedBytes(c.saved));
    h.dialogs.fileAnswers.push_back(h.File("g.sav"));
    g.OnCommand(CommandId::SavedGame);
    ASSERT_TRUE(g.game().round.InGame) << c.what;
    // The extreme score must arrive unchanged, or the limit would not be tested by the play that
    // follows.
    ASSERT_EQ(g.game().round.Score, c.saved.score) << c.what;

    ASSERT_TRUE(h.TickUntil([&] { return !g.game().field.Intro; }, 100)) << c.what;
    h.Tick(20);  // with the countdown, two seconds
    // Two seconds on from kTop - 1 would pass the limit by one, so that case must stop at kTop, as
    // must the one already there. Starting from 0 proves that the clock really ran for two
    // seconds.
    EXPECT_EQ(g.game().round.GameTime, c.saved.time == 0 ? 2 : kTop) << c.what;
    // Adds the points of one apple directly. The apples are then taken off the board so that the
    // snake cannot eat one on its way up and change the sum.
    SceneOf(g).AddAppleScore();
    ClearApples(g);
    SceneOf(g).field.ApplesLeft = -1;
    SceneOf(g).OpenExit();
    ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Ending; }, 400)) << c.what;
    // A crash sets Ending as well, so the cell under the head is what tells that the snake left by
    // the exit.
    ASSERT_EQ(g.game().field.HeadCell, CellCode::Exit) << c.what;
    // The sum is made in int, so 32767 + 1 gives 32768 and is then cut to 32767 instead of
    // wrapping to a negative number.
    EXPECT_EQ(g.game().round.Lives, std::min<int>(c.saved.lives + 1, kMostLives)) << c.what;
    ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Intro; }, 100)) << c.what;
    EXPECT_EQ(g.game().round.Score, c.score) << c.what;
    EXPECT_GE(g.game().round.Lives, 0) << c.what;
    EXPECT_TRUE(g.game().round.InGame) << c.what;
  }
}

TEST(SavedGameInPlay, LoadingOnAnotherSetWritesTheLoadedOneBackAndOpensItQuietly) {
  GameHarness h;
  GameWindow& g = *h.game;
  WriteSetFile(h.File("other.set"), {Board(4, OpenField()), Board(5, OpenField())});
  fs::remove(h.File("standard.set"));
  SceneOf(g).loaded.SetUnwritten = true;  // a change to write back first
  // Zero lives is a valid saved value, the game's last snake, while -1 is refused.
  WriteBytes(h.File("g.sav"), SavedBytes({.setName = "other", .board = 5, .lives = 0}));
  h.dialogs.fileAnswers.push_back(h.File("g.sav"));
  g.OnCommand(CommandId::SavedGame);

  EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.sav"});
  EXPECT_TRUE(h.dialogs.messages.empty());
  // The file was removed above, so its three boards can only have come from the write-back.
  EXPECT_EQ(ReadBytes(h.File("standard.set")).size(), 3u * 1924u);
  EXPECT_EQ(g.game().loaded.SetPath, h.File("other.set"));
  EXPECT_EQ(g.game().loaded.Boards.Count(), 2);
  ASSERT_NE(g.game().loaded.CurrentBoard, nullptr);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Number, 5);
  // The start board is the first of the newly opened set, 4, while play resumes on 5.
  EXPECT_EQ(g.game().loaded.StartBoard->Number, 4);
  EXPECT_EQ(g.game().round.Lives, 0);
  EXPECT_TRUE(g.game().round.InGame);
  // The saved board starts afresh: a new snake on the entrance and the clock running.
  EXPECT_NE(g.game().field.Head, nullptr);
  EXPECT_TRUE(h.host.TimerRunning());
}

TEST(SavedGameInPlay, AStopThatCannotSaveStillStops) {
  for (bool badSetName : {true, false}) {
    GameHarness h;
    GameWindow& g = *h.game;
    g.OnCommand(CommandId::NewGame);
    h.Tick(40);
    if (badSetName) {
      // "toolongname" does not fit the name field, so the offer to save ends in a message before
      // any question. The other pass gets as far as writing and fails on a folder named g1.sav.
      fs::copy_file(h.File("standard.set"), h.File("toolongname.set"));
      SceneOf(g).loaded.SetPath = h.File("toolongname.set");
    } else {
      h.dialogs.answers.push_back(Answer::Ok);
      fs::create_directories(h.File("g1.sav") + "/keep");
      h.dialogs.inputAnswers.push_back("g1");
    }
    g.OnCommand(CommandId::StopGame);
    // Why it cannot be saved, told at once; or the question, then why the save failed.
    EXPECT_EQ(h.dialogs.messages.size(), badSetName ? 1u : 2u) << badSetName;
    EXPECT_FALSE(g.game().round.InGame);
    EXPECT_EQ(g.game().field.Head, nullptr);
    EXPECT_FALSE(h.host.TimerRunning());
  }
}

}  // namespace
}  // namespace wyrm::test
