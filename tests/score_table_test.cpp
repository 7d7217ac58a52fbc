// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scores/ScoreTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"
#include "ui/SavedGames.h"
#include "ui/TopScoreEntry.h"

namespace wyrm::test {
namespace {

// Entries named "e1".."e10" with the given scores.
ScoreTable TableOf(const std::vector<std::int32_t>& scores) {
  // Value-initialised, so every field not set below, such as Level, Time and Lives, starts at
  // zero.
  ScoreTable table{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    SetFieldText(table[k].Name, "e" + std::to_string(k + 1));
    // The index is unchecked, so scores must hold at least as many values as the table has
    // entries.
    table[k].Score = scores[k];
  }
  return table;
}

// Collects the names in table order. Compared as a list, they show at once where a new entry
// landed, which entries moved down and which one fell off the end.
std::vector<std::string> Names(const ScoreTable& table) {
  std::vector<std::string> names;
  for (const ScoreRecord& entry : table) names.push_back(FieldText(entry.Name));
  return names;
}

// The comparison is strict, so an equal score is no reason to move ahead. In the second case 80
// ties with e3, the first lower score is e4's 70, so "new" lands fourth, e4 to e9 move down one
// and e10 is lost.
TEST(ScoreTable, InsertsBeforeTheFirstLowerScoreAndOnlyThenQualifies) {
  const std::vector<std::int32_t> falling = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
  struct Case {
    const char* what;
    std::vector<std::int32_t> scores;
    std::int32_t newScore;
    std::vector<std::string> expected;
  };
  // In the out-of-order case 20 is compared from the top and beats e1's 10 at once, so it goes
  // first even though e2 holds 50. Nothing sorts the table before or after the insertion.
  const Case cases[] = {
      {"equal to the lowest entry: no place",
       falling,
       10,
       {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10"}},
      {"equal to entry 3: goes after it",
       falling,
       80,
       {"e1", "e2", "e3", "new", "e4", "e5", "e6", "e7", "e8", "e9"}},
      {"above entry 1: first, entry 10 lost",
       falling,
       101,
       {"new", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}},
      {"above entry 10 only: replaces it",
       falling,
       11,
       {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "new"}},
      {"a table out of order is used as read",
       {10, 50, 5, 0, 0, 0, 0, 0, 0, 0},
       20,
       {"new", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}},
      {"scores compare signed: -1 is below 0",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
       0,
       {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "new"}},
      {"scores compare signed: -1 beats nothing at 0",
       std::vector<std::int32_t>(10, 0),
       -1,
       {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10"}},
  };
  for (const Case& c : cases) {
    ScoreTable table = TableOf(c.scores);
    ScoreRecord record;
    SetFieldText(record.Name, "new");
    record.Score = c.newScore;
    // Derived from the expected order instead of being listed per case, which ties the two
    // functions together: ScoreQualifies must say yes exactly when InsertScore changes the table.
    bool changes = c.expected != Names(table);
    // Has to be asked before the insertion. Once 11 has replaced the lowest entry, for example,
    // another 11 would only tie with it and no longer qualify.
    EXPECT_EQ(ScoreQualifies(table, c.newScore), changes) << c.what;
    // Called even when the score does not qualify, so InsertScore must leave the table alone by
    // its own check and not rely on the caller having asked first.
    InsertScore(table, c.newScore, record);
    EXPECT_EQ(Names(table), c.expected) << c.what;
  }
}

TEST(ScoreTable, TheDefaultTableHoldsVokFirstAndNineClearedEntries) {
  ScoreTable table = DefaultScoreTable();
  const ScoreRecord& best = table[0];
  EXPECT_EQ(FieldText(best.Name), "Vok");
  EXPECT_EQ(FieldText(best.SetName), "Standard");
  EXPECT_EQ(best.Level, 9);
  EXPECT_EQ(best.Time, 1200);
  EXPECT_EQ(best.Score, 45000);
  EXPECT_EQ(best.Reserved[0], 0);
  EXPECT_EQ(best.BoardNumber, 25);
  EXPECT_EQ(best.Lives, 3);
  for (std::size_t k = 1; k < table.size(); ++k) {
    EXPECT_EQ(FieldText(table[k].Name), "") << k;
    EXPECT_EQ(table[k].Score, 0) << k;
    EXPECT_EQ(table[k].Level, 0) << k;
    EXPECT_EQ(table[k].Time, 0) << k;
    EXPECT_EQ(table[k].BoardNumber, 0) << k;
  }
}

TEST(ScoreTable, WithTheDefaultTableZeroNeverQualifiesAndHigherScoresFindTheirPlace) {
  struct Case {
    std::int32_t score;
    int place;  // 0: none
  };
  // The default scores are 45000 followed by nine zeros. 0 beats none of them, 1 beats the first
  // zero at entry 2, 45000 ties with entry 1 and goes after it, and 45001 takes first place.
  for (Case c : {Case{0, 0}, Case{1, 2}, Case{45000, 2}, Case{45001, 1}}) {
    ScoreTable table = DefaultScoreTable();
    EXPECT_EQ(ScoreQualifies(table, c.score), c.place != 0) << c.score;
    ScoreRecord record;
    SetFieldText(record.Name, "new");
    record.Score = c.score;
    InsertScore(table, c.score, record);
    // Compares two conditions for each entry, so "new" must stand at its place and nowhere else.
    // With place 0 no k matches, and the name must be absent from the whole table.
    for (int k = 1; k <= kScoreEntries; ++k)
      EXPECT_EQ(FieldText(table[k - 1].Name) == "new", k == c.place) << c.score << " entry " << k;
  }
}

TEST(ScoreTable, ClearingLeavesSetNameLivesAndTheLaterReservedBytes) {
  ScoreTable table = TableOf({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  // Fills the fields with nonzero values first, so that one which is cleared can be told from one
  // which is left. Reserved gets the same byte throughout because only its first byte is expected
  // to change.
  for (ScoreRecord& entry : table) {
    SetFieldText(entry.SetName, "keep");
    entry.Lives = 4;
    entry.Level = 5;
    entry.Time = 6;
    entry.BoardNumber = 7;
    entry.Reserved.fill(0x33);
  }
  ClearScoreTable(table);
  for (const ScoreRecord& entry : table) {
    EXPECT_EQ(FieldText(entry.Name), "");
    EXPECT_EQ(entry.Score, 0);
    EXPECT_EQ(entry.Level, 0);
    EXPECT_EQ(entry.Time, 0);
    EXPECT_EQ(entry.BoardNumber, 0);
    EXPECT_EQ(entry.Reserved[0], 0);
    EXPECT_EQ(entry.Reserved[1], 0x33);
    EXPECT_EQ(FieldText(entry.SetName), "keep");
    EXPECT_EQ(entry.Lives, 4);
  }
}

// The score file's side of the game window, without the rest of the start-up.
struct ScoreFileTest : ::testing::Test {
  ScoreFileTest() : h({}, false), path(h.File("topScore.scr")) {}
  // Must stay declared before path: members are initialised in declaration order, and path is
  // built by asking h for a file name.
  GameHarness h;
  const std::string path;
};

// 600 bytes: a table whose best entry scores 777, reserved bytes marked, and a tail.
std::vector<std::uint8_t> LongerScoreFile() {
  std::vector<std::uint8_t> bytes(600, 0xEE);
  std::fill(bytes.begin(), bytes.begin() + kScoreTableSize, 0);
  // The score is stored low byte first: 0x09 + 0x03 * 256 = 777. The two bytes above these stay
  // zero from the fill.
  bytes[24] = 0x09, bytes[25] = 0x03;  // 777
  // Each byte holds its own offset, so one that is lost or shifted between reading and writing
  // shows up in the comparison.
  for (std::size_t i = 29; i <= 48; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

TEST_F(ScoreFileTest, AMissingOrNonRegularFileGivesTheDefaultTableSilently) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  // A table unlike the default one, put back before each case. Finding "Vok" afterwards then
  // proves that Load replaced the table and did not just leave an earlier result standing.
  ScoreTable before{};
  before[0].Score = 1;
  SceneScores(*h.game).Load(path);
  for (const Case& c : cases) {
    GiveScoreTable(*h.game, before);
    std::filesystem::remove_all(path);
    c.make(path);
    SceneScores(*h.game).Load(path);
    EXPECT_EQ(FieldText(h.game->scores().Table()[0].Name), "Vok") << c.what;
    EXPECT_EQ(h.game->scores().Table()[1].Score, 0) << c.what;
    EXPECT_EQ(h.game->game().round.TopScore, 45000) << c.what;
  }
  EXPECT_TRUE(h.dialogs.log.empty());
}

// A damaged file (nine whole entries and a piece) or one far too long became the default
// table at a plain start and quit. Now a file that is there is used as far as it goes, left
// alone at shutdown, and written (530 bytes) only when the player changes the table.
TEST_F(ScoreFileTest, AShortOrLongFileIsUsedAsFarAsItGoesAndWrittenOnlyForAPlayersChange) {
  // Chosen around the 53-byte record and the 530-byte table: 52 holds no whole entry, 53 exactly
  // one, 529 nine and a piece, and the last two run past the end of the table.
  const std::size_t sizes[] = {0, 52, 53, 529, 600, 70000};
  for (std::size_t size : sizes) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> bytes(size);
    // The pattern repeats only every 256 bytes, so neighbouring records differ: entry 1 starts
    // with 3, entry 2 with 53 * 7 + 3 = 374, cut to 118. An entry read from the wrong offset would
    // not match.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    WriteBytes(path, bytes);
    SceneScores(*h.game).Load(path);
    // Has to refer to the live table, because the reset further down is seen through this same
    // name when the expected file is encoded.
    const ScoreTable& table = h.game->scores().Table();
    // Integer division drops a trailing piece, 529 / 53 = 9, and the minimum caps long files,
    // 70000 / 53 = 1320 becoming 10. Entries from this index on must be all zero bytes, not
    // default ones and not partly filled.
    const std::size_t whole = std::min<std::size_t>(size / kScoreRecordSize, kScoreEntries);
    for (std::size_t k = 0; k < kScoreEntries; ++k) {
      const auto entry = EncodeScoreRecord(table[k]);
      const auto expected =
          k < whole ? std::vector<std::uint8_t>(bytes.begin() + k * kScoreRecordSize,
                                                bytes.begin() + (k + 1) * kScoreRecordSize)
                    : std::vector<std::uint8_t>(kScoreRecordSize, 0);
      EXPECT_EQ(std::vector<std::uint8_t>(entry.begin(), entry.end()), expected) << "entry " << k;
    }
    // The top score is taken from entry 1, whether or not this patterned data has a higher score
    // further down.
    EXPECT_EQ(h.game->game().round.TopScore, table[0].Score);
    SceneScores(*h.game).WriteBack();  // the shutdown's
    EXPECT_EQ(ReadBytes(path), bytes) << "a file the player never changed was written";
    SceneScores(*h.game).Change({.kind = ScoreChange::Kind::Reset});
    SceneScores(*h.game).Changed();
    const auto written = EncodeScoreTable(table);
    EXPECT_EQ(ReadBytes(path), std::vector<std::uint8_t>(written.begin(), written.end()));
  }
  EXPECT_TRUE(h.dialogs.log.empty());
}

TEST_F(ScoreFileTest, ALongerFileIsReadFromItsFirst530BytesAndWrittenBackAs530) {
  auto bytes = LongerScoreFile();
  WriteBytes(path, bytes);
  SceneScores(*h.game).Load(path);
  EXPECT_EQ(h.game->game().round.TopScore, 777);
  SceneScores(*h.game).Save();
  // The expected file is the input's own first 530 bytes, so the marked reserved bytes must
  // survive the round trip while the 70 bytes of tail are dropped.
  bytes.resize(kScoreTableSize);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_TRUE(h.dialogs.log.empty());
}

TEST_F(ScoreFileTest, ATableThatCannotBeWrittenIsReportedByFileAndTheOldOneStays) {
  // A folder that is not empty stands where the file should go, so it can neither be opened for
  // writing nor be removed by a plain delete.
  std::filesystem::create_directories(path + "/keep");
  SceneScores(*h.game).Load(path);  // a folder: the game's own table
  SceneScores(*h.game).Save();
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.log.front(), "beep");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  EXPECT_NE(h.dialogs.messages[0].text.find(path), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(path + "/keep"));
}

// A game window at the moment its last snake is lost, before the rest exists around it.
struct GameOverTest : ::testing::Test {
  GameOverTest() : h({}, false) {
    GameWindow& g = *h.game;
    SceneScores(g).Load(h.File("topScore.scr"));
    // Higher than any score the tests enter, so a game over that touched the top score would be
    // noticed.
    SceneOf(g).round.TopScore = 60000;
    SceneOf(g).loaded.SetPath = h.File("standard.set");
    // The set takes ownership of the board through the unique_ptr, and CurrentBoard keeps what the
    // call returns. The number 4 given here is the BoardNumber expected in the finished entry.
    SceneOf(g).loaded.CurrentBoard =
        SceneOf(g).loaded.Boards.AddBoardToSet(std::make_unique<Board>(4, OpenField()));
    SceneOf(g).round.Level = 8;
    SceneOf(g).round.GameTime = 33;
    SceneOf(g).round.Lives = -1;
  }
  GameHarness h;
};

TEST_F(GameOverTest, AQualifyingScoreIsEnteredUnderTheTypedNameAndTheTableShown) {
  struct Case {
    std::int32_t score;
    std::optional<std::string> answer;  // nothing: the dialog is cancelled
    int place;                          // 0: the score earns no place
    std::string name;
  };
  // The places follow from the default table: 50000 beats 45000, while 100, 200 and 300 beat only
  // the zero at entry 2. The accented name is 12 bytes of UTF-8 but 8 characters, so it just fits
  // once each character becomes one byte.
  const Case cases[] = {
      {50000, "Zed", 1, "Zed"},
      {100, std::nullopt, 2, ""},  // Cancel still makes the entry
      // Typed in UTF-8, kept in the field one byte a character: all eight fit.
      {200, "\xC3\x89lo\xC3\xAFse \xE2\x82\xAC", 2, "\xC9lo\xEFse \x80"},  // "Éloïse €"
      {300, "\xCE\xA9-Man", 2, "?-Man"},  // a letter the field cannot hold is marked
      {0, std::nullopt, 0, ""},
  };
  for (const Case& c : cases) {
    GameWindow& g = *h.game;
    GiveScoreTable(g, DefaultScoreTable());
    SceneOf(g).round.TopScore = 60000;
    SceneOf(g).round.Score = c.score;
    h.dialogs.inputs.clear();
    // An answer is queued only where a prompt is expected, so none is left over for the next case.
    if (c.place) h.dialogs.inputAnswers.push_back(c.answer);
    // Windows opened by earlier cases are still there, so the check is for one more than this
    // count and not for a fixed number.
    std::size_t windows = h.host.OwnedWindows("TopScores").size();

    g.GameOver();

    if (!c.place) {
      EXPECT_TRUE(h.dialogs.inputs.empty());
      EXPECT_EQ(h.host.OwnedWindows("TopScores").size(), windows);
      EXPECT_EQ(FieldText(g.scores().Table()[0].Name), "Vok");
      EXPECT_EQ(g.scores().Table()[1].Score, 0);
      continue;
    }
    ASSERT_EQ(h.dialogs.inputs.size(), 1u) << c.score;
    EXPECT_EQ(h.dialogs.inputs[0].title, "Top Score");
    EXPECT_EQ(h.dialogs.inputs[0].prompt, "Enter Name:");
    EXPECT_EQ(h.dialogs.inputs[0].initial, "");
    EXPECT_EQ(h.dialogs.inputs[0].maxLength, 8);
    const ScoreRecord& entry = g.scores().Table()[static_cast<std::size_t>(c.place - 1)];
    EXPECT_EQ(FieldText(entry.Name), c.name);
    EXPECT_EQ(entry.Score, c.score);
    EXPECT_EQ(entry.Lives, -1);
    EXPECT_EQ(entry.Level, 8);
    EXPECT_EQ(entry.Time, 33);
    EXPECT_EQ(entry.BoardNumber, 4);
    EXPECT_EQ(FieldText(entry.SetName), "standard");
    EXPECT_EQ(h.host.OwnedWindows("TopScores").size(), windows + 1);
    EXPECT_EQ(g.game().round.TopScore, 60000);  // game over leaves it alone
    // An entry made reaches the file at once.
    auto bytes = EncodeScoreTable(g.scores().Table());
    EXPECT_EQ(ReadBytes(h.File("topScore.scr")),
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
        << c.score;
  }
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(GameOverTest, TheRecordKeepsTheBytesItDoesNotNameAndTakesAWholeEightLetterSetName) {
  GameWindow& g = *h.game;
  SceneOf(g).loaded.SetPath = h.File("abcdefgh.set");
  SceneOf(g).round.Score = 7;
  // A score entry and a saved game are built from the running game alike.
  auto check = [&g](auto record, const char* what) {
    // Marks the record before it is built: afterwards the old name must be gone and the first
    // reserved byte zero, while the later reserved bytes keep their mark.
    record.Reserved.fill(0x44);
    SetFieldText(record.Name, "old");
    BuildPendingRecord(record, g.game());
    EXPECT_EQ(FieldText(record.Name), "") << what;
    EXPECT_EQ(record.Reserved[0], 0) << what;
    EXPECT_EQ(record.Reserved[1], 0x44) << what;
    EXPECT_EQ(record.Reserved[20], 0x44) << what;
    EXPECT_EQ(FieldText(record.SetName), "abcdefgh") << what;
    EXPECT_EQ(record.Score, 7) << what;
  };
  check(ScoreRecord{}, "score entry");
  check(SavedGame{}, "saved game");
}

TEST(GameOverInPlay, LosingTheLastSnakeEntersLivesMinusOneAndErasesTheLastIcon) {
  GameHarness h;
  GameWindow& g = *h.game;
  // A copy is edited here and handed back through GiveScoreTable; changing it does not touch the
  // game's own table.
  ScoreTable table = g.scores().Table();
  ClearScoreTable(table);
  for (ScoreRecord& entry : table) entry.Score = -1;  // any finished game earns a place
  GiveScoreTable(g, table);
  // Queued before play starts, because the name is asked for in the middle of the ticks below,
  // when the last snake is lost.
  h.dialogs.inputAnswers.push_back("Zed");
  g.OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.TickUntil([&] { return !g.game().round.InGame; }));
  EXPECT_EQ(g.game().round.Lives, -1);
  EXPECT_EQ(FieldText(g.scores().Table()[0].Name), "Zed");
  EXPECT_EQ(g.scores().Table()[0].Lives, -1);
  // A game that ends by itself must not ask the question that stopping one by command does.
  EXPECT_EQ(std::count(h.dialogs.log.begin(), h.dialogs.log.end(), "message:Save this Game?"), 0);
  EXPECT_TRUE(
      h.host.surface.IsFilled({g.screen().layout().PanelLeft, 12 * g.screen().layout().CellSize,
                               g.screen().layout().CellSize, 3 * g.screen().layout().CellSize},
                              kWhite));
  EXPECT_EQ(h.host.OwnedWindows("TopScores").size(), 1u);
}

}  // namespace
}  // namespace wyrm::test
