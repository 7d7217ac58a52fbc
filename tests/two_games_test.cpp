// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "posix/FolderLock.h"
#include "posix/PosixFileStore.h"
#include "resources/DialogTemplates.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"
#include "ui/ScoreWindow.h"

// Two copies of the game in one folder, and wyrmset writing a set while a game has it open:
// each confirmed change is made to the file as it is at that moment, so none undoes another.
namespace wyrm::test {
namespace {

constexpr char kMerged[] = "Another program changed";

// A board told from the others by one wall.
BoardGrid Marked(int mark) {
  BoardGrid grid = OpenField();
  grid[1 + mark % 29][1 + mark / 29] = CellCode::Wall;
  return grid;
}

// A board's grid as its mark: the place of its one inner wall, or -1 for an open field (and
// -2 for anything else, which no board of these tests is).
int MarkOf(const BoardGrid& grid) {
  int mark = -1;
  for (int x = 1; x < kGridSize - 1; ++x)
    for (int y = 1; y < kGridSize - 1; ++y)
      if (grid[x][y] != CellCode::Empty) mark = mark == -1 ? (x - 1) + (y - 1) * 29 : -2;
  return mark;
}

using Boards = std::map<int, int>;  // number to mark

// What the files should hold, kept by the test's own plain rules: boards by number, and the
// ten entries as name and score.
struct Expected {
  Boards boards;
  std::vector<std::pair<std::string, int>> scores;

  void Enter(const std::string& name, int score) {
    auto at = std::find_if(scores.begin(), scores.end(), [&](auto& e) { return e.second < score; });
    if (at == scores.end()) return;
    scores.insert(at, {name, score});
    scores.pop_back();
  }
  void Reset() {
    for (std::size_t k = 1; k < scores.size(); ++k) scores[k] = {"", 0};
  }
};

// Without a table the game starts with its own: "Vok" alone.
Expected StartingFiles(bool withTable = true) {
  Expected e;
  for (int n = 1; n <= 5; ++n) e.boards[n] = -1;
  e.scores.assign(10, {"", 0});
  e.scores[0] = {"Vok", 45000};
  if (withTable) e.scores[1] = {"Old", 10000};
  return e;
}

void WriteStartingFiles(const std::string& folder, bool withTable = true) {
  WriteSetFile(folder + "/standard.set", Numbered({1, 2, 3, 4, 5}));
  if (!withTable) return;
  ScoreTable table = DefaultScoreTable();
  SetFieldText(table[1].Name, "Old");
  table[1].Score = 10000;
  auto bytes = EncodeScoreTable(table);
  WriteBytes(folder + "/topScore.scr", {bytes.begin(), bytes.end()});
}

Boards BoardsOf(const BoardSet& set) {
  Boards boards;
  for (int i = 0; i < set.Count(); ++i) boards[set.At(i)->Number] = MarkOf(set.At(i)->Grid);
  return boards;
}

Boards BoardsInFile(const std::string& path) {
  DecodedBoards decoded = DecodeBoardSet(ReadBytes(path));
  BoardSet set;
  set.AddBoardsToSet(std::move(decoded.boards));
  return BoardsOf(set);
}

std::vector<std::pair<std::string, int>> EntriesOf(const ScoreTable& table) {
  std::vector<std::pair<std::string, int>> entries;
  for (const ScoreRecord& r : table) entries.emplace_back(FieldText(r.Name), r.Score);
  return entries;
}

std::vector<std::pair<std::string, int>> EntriesInFile(const std::string& path) {
  std::optional<ScoreTable> table = DecodeScoreTable(ReadBytes(path));
  return table ? EntriesOf(*table) : std::vector<std::pair<std::string, int>>{};
}

// wyrmset import writing a whole set: here, the text of the set as it is on disk with board
// 7 added, written the way the tool writes, under the lock.
void ImportWithBoardSeven(const std::string& folder) {
  std::string path = folder + "/standard.set";
  DecodedBoards decoded = DecodeBoardSet(ReadBytes(path));
  BoardSet set;
  set.AddBoardsToSet(std::move(decoded.boards));
  set.AddBoardToSet(std::make_unique<Board>(7, Marked(7)));
  PosixFileStore files;
  FileLock lock = files.LockFor(path);
  ASSERT_FALSE(lock.error()) << lock.error().reason;
  ASSERT_FALSE(files.WriteFile(path, EncodeBoardSet(set)));
}

enum class Change { Store, Delete, Score, Reset, Import };

const char* NameOf(Change c) {
  switch (c) {
    case Change::Store:
      return "store";
    case Change::Delete:
      return "delete";
    case Change::Score:
      return "score";
    case Change::Reset:
      return "reset";
    case Change::Import:
      return "import";
  }
  return "?";
}

bool TouchesSet(Change c) {
  return c == Change::Store || c == Change::Delete || c == Change::Import;
}

// The two games' own changes, each on boards and names of its own so that both can be seen
// in the files afterwards.
struct Player {
  std::int16_t stores;
  std::int16_t deletes;
  const char* name;
  int score;
};
constexpr Player kFirst{2, 3, "Ann", 30000};
constexpr Player kSecond{6, 5, "Bob", 20000};

// One confirmed change, made as the player makes it, and the same change in the record.
void Make(Change c, GameHarness& h, const Player& p, Expected& e) {
  GameWindow& g = *h.game;
  switch (c) {
    case Change::Store:
      ASSERT_EQ(SceneSets(g).StoreEditedBoard({p.stores, Marked(p.stores)}), BoardStored::Yes);
      e.boards[p.stores] = p.stores;
      break;
    case Change::Delete:
      ShowBoard(g, p.deletes);
      ASSERT_NE(g.game().loaded.ShownBoard, nullptr);
      SceneSets(g).DeleteBoard();
      e.boards.erase(p.deletes);
      break;
    case Change::Score:
      SceneOf(g).round.Score = p.score;
      SceneOf(g).round.Lives = -1;
      h.dialogs.inputAnswers.push_back(p.name);
      g.GameOver();
      e.Enter(p.name, p.score);
      break;
    case Change::Reset:
      SceneScoreWindows(g).Open();
      h.dialogs.answers.push_back(Answer::Yes);  // "Clear the top scores?"
      h.host.OwnedWindows("TopScores").back()->Press(ScoreWindow::kResetId);
      // The question is the player's confirmation, not a message about the file.
      std::erase_if(h.dialogs.messages, [](const FakeDialogs::Message& m) {
        return m.buttons == MessageButtons::YesNo;
      });
      e.Reset();
      break;
    case Change::Import:
      ImportWithBoardSeven(h.folder);
      e.boards[7] = 7;
      break;
  }
}

int MergeMessages(const GameHarness& h) {
  return static_cast<int>(std::count_if(h.dialogs.messages.begin(), h.dialogs.messages.end(),
                                        [](auto& m) { return m.text.starts_with(kMerged); }));
}

// The game shows what the file it wrote holds, and points only at boards of its set.
void ExpectShowsFile(const GameHarness& h, bool set, const std::string& who) {
  const GameWindow& g = *h.game;
  if (set)
    EXPECT_EQ(BoardsOf(g.game().loaded.Boards), BoardsInFile(h.File("standard.set"))) << who;
  else
    EXPECT_EQ(EntriesOf(g.scores().Table()), EntriesInFile(h.File("topScore.scr"))) << who;
  for (const Board* b : {g.game().loaded.CurrentBoard.get(), g.game().loaded.StartBoard.get(),
                         g.game().loaded.ShownBoard})
    EXPECT_GE(g.game().loaded.Boards.IndexOf(b), 0) << who;
}

// Two games started in one folder that holds the starting set (and the starting table, unless
// there is to be none), with the record of what the files should hold. Two of them play; a
// test of one game and an outside writer uses only `a`.
struct OneFolder {
  explicit OneFolder(bool withTable = true) : withTable(withTable) {}
  bool withTable;
  TempDir folder;
  bool written = (WriteStartingFiles(folder.path(), withTable), true);
  GameHarness a{GameHarness::SharedFolder(folder.path()), true};
  GameHarness b{GameHarness::SharedFolder(folder.path()), true};
  Expected e = StartingFiles(withTable);
};

TEST(TwoGames, EachConfirmedChangeOfOneSurvivesEachChangeOfTheOtherInEitherOrder) {
  const Change kinds[] = {Change::Store, Change::Delete, Change::Score, Change::Reset,
                          Change::Import};
  for (Change first : kinds)
    for (Change second : kinds) {
      if (first == Change::Import && second == Change::Import) continue;
      const std::string label = std::string(NameOf(first)) + " then " + NameOf(second);
      OneFolder f;
      auto [a, b, e] = std::tie(f.a, f.b, f.e);

      Make(first, a, kFirst, e);
      if (first != Change::Import)
        ExpectShowsFile(a, TouchesSet(first), label + ", the first game");
      Make(second, b, kSecond, e);
      if (second != Change::Import)
        ExpectShowsFile(b, TouchesSet(second), label + ", the second game");

      EXPECT_EQ(BoardsInFile(f.folder.File("standard.set")), e.boards) << label;
      EXPECT_EQ(EntriesInFile(f.folder.File("topScore.scr")), e.scores) << label;
      // Told once, by the game that found the file changed, and only then.
      const bool sameFile = TouchesSet(first) == TouchesSet(second);
      EXPECT_EQ(MergeMessages(b), second != Change::Import && sameFile ? 1 : 0) << label;
      EXPECT_EQ(MergeMessages(a), 0) << label;
      for (const auto* h : {&a, &b})
        for (const auto& m : h->dialogs.messages)
          EXPECT_TRUE(m.text.starts_with(kMerged)) << label << ": " << m.text;

      // Both end: nothing either has left to write undoes the other.
      a.Close();
      b.Close();
      EXPECT_EQ(BoardsInFile(f.folder.File("standard.set")), e.boards)
          << label << ", after the end";
      EXPECT_EQ(EntriesInFile(f.folder.File("topScore.scr")), e.scores)
          << label << ", after the end";
    }
}

// --- Both change the same board, or make a set of the same name

// The editor's drawing of a board with one wall, `mark`, on an open field, and its Save.
void DrawAndSave(GameHarness& h, int mark) {
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").back();
  const Point at{(1 + mark % 29) * kCell + kCell / 2, (1 + mark / 29) * kCell + kCell / 2};
  editor.MouseDown(at);
  editor.MouseUp(at);
  editor.Press(BoardEditorWindow::kSaveId);
}

// How the editor of the game that saves last was opened.
enum class Drawn { Added, Modified, NewSet };
// What the other game confirms while that editor is open.
enum class Meanwhile {
  AddsTheSameNumber,
  ModifiesIt,
  DeletesIt,
  ModifiesAnother,
  CreatesTheSet,
  WritesTheSetInAnotherCase,  // "Tw.set", as wyrmset may name it
};

void TakeTheOfferedNumber(GameHarness& h) {
  h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.Press(dlg::GetIntOk); });
}

void CreateSet(GameHarness& h, const std::string& name) {
  h.dialogs.inputAnswers.push_back(name);
  TakeTheOfferedNumber(h);
  h.game->OnCommand(CommandId::CreateBoardSet);
}

void OpenEditor(GameHarness& h, Drawn drawn) {
  switch (drawn) {
    case Drawn::Added:  // offered board 6
      TakeTheOfferedNumber(h);
      return h.game->OnCommand(CommandId::AddBoard);
    case Drawn::Modified:
      ShowBoard(*h.game, 3);
      return h.game->OnCommand(CommandId::ModifyBoard);
    case Drawn::NewSet:  // its board 1
      return CreateSet(h, "Tw");
  }
}

void DoMeanwhile(GameHarness& h, Meanwhile other) {
  switch (other) {
    case Meanwhile::AddsTheSameNumber:
      OpenEditor(h, Drawn::Added);
      return DrawAndSave(h, 60);
    case Meanwhile::ModifiesIt:
      OpenEditor(h, Drawn::Modified);
      return DrawAndSave(h, 30);
    case Meanwhile::DeletesIt:
      ShowBoard(*h.game, 3);
      return h.game->OnCommand(CommandId::DeleteBoard);
    case Meanwhile::ModifiesAnother:
      ShowBoard(*h.game, 2);
      h.game->OnCommand(CommandId::ModifyBoard);
      return DrawAndSave(h, 20);
    case Meanwhile::WritesTheSetInAnotherCase:
      return WriteSetFile(h.File("Tw.set"), {Board(1, Marked(10)), Board(2, Marked(20))});
    case Meanwhile::CreatesTheSet:  // two boards
      CreateSet(h, "Tw");
      DrawAndSave(h, 10);
      TakeTheOfferedNumber(h);
      h.game->OnCommand(CommandId::AddBoard);
      return DrawAndSave(h, 20);
  }
}

TEST(TwoGames, AChangeToABoardTheOtherChangedMeanwhileIsPutToThePlayerAndDoneAsTheyChose) {
  const Boards start = StartingFiles().boards;
  auto with = [&](std::initializer_list<std::pair<const int, int>> changes, int without = 0) {
    Boards boards = start;
    boards.erase(without);
    for (auto [number, mark] : changes) boards[number] = mark;
    return boards;
  };
  const Boards theirTw{{1, 10}, {2, 20}};
  struct Case {
    const char* label;
    Drawn drawn;
    Meanwhile other;
    std::vector<std::optional<std::string>> choices;  // nothing: Escape
    const char* preferred;                            // what Enter gives at the first question
    std::string file;                                 // the set the second game ends with
    Boards boards;                                    // in that file
    bool editorStays = false;
  } cases[] = {
      {"both add board 6, then the next free number",
       Drawn::Added,
       Meanwhile::AddsTheSameNumber,
       {"Store as Board 7"},
       "Store as Board 7",
       "standard.set",
       with({{6, 60}, {7, 61}})},
      {"both add board 6, then back to the drawing",
       Drawn::Added,
       Meanwhile::AddsTheSameNumber,
       {"Go Back"},
       "Store as Board 7",
       "standard.set",
       with({{6, 60}}),
       true},
      {"both edit board 3, mine stored over theirs",
       Drawn::Modified,
       Meanwhile::ModifiesIt,
       {"Store Mine"},
       "Store as Board 6",
       "standard.set",
       with({{3, 61}})},
      {"both edit board 3, theirs kept",
       Drawn::Modified,
       Meanwhile::ModifiesIt,
       {"Keep Theirs"},
       "Store as Board 6",
       "standard.set",
       with({{3, 30}})},
      {"both edit board 3, mine as a new board",
       Drawn::Modified,
       Meanwhile::ModifiesIt,
       {"Store as Board 6"},
       "Store as Board 6",
       "standard.set",
       with({{3, 30}, {6, 61}})},
      {"both edit board 3, Escape",
       Drawn::Modified,
       Meanwhile::ModifiesIt,
       {std::nullopt},
       "Store as Board 6",
       "standard.set",
       with({{3, 30}}),
       true},
      {"board 3 deleted there, brought back",
       Drawn::Modified,
       Meanwhile::DeletesIt,
       {"Bring Back"},
       "Bring Back",
       "standard.set",
       with({{3, 61}})},
      {"board 3 deleted there, the drawing thrown away",
       Drawn::Modified,
       Meanwhile::DeletesIt,
       {"Throw Away"},
       "Bring Back",
       "standard.set",
       with({}, 3)},
      {"another board edited there: merged unasked",
       Drawn::Modified,
       Meanwhile::ModifiesAnother,
       {},
       nullptr,
       "standard.set",
       with({{2, 20}, {3, 61}})},
      {"both make Tw, mine added to theirs",
       Drawn::NewSet,
       Meanwhile::CreatesTheSet,
       {"Add to That Set", "Store as Board 3"},
       "Add to That Set",
       "Tw.Set",
       {{1, 10}, {2, 20}, {3, 61}}},
      {"both make Tw, mine under another name",
       Drawn::NewSet,
       Meanwhile::CreatesTheSet,
       {"Other Name"},
       "Add to That Set",
       "Tx.Set",
       {{1, 61}}},
      {"both make Tw, back to the drawing",
       Drawn::NewSet,
       Meanwhile::CreatesTheSet,
       {"Go Back"},
       "Add to That Set",
       "Tw.Set",
       theirTw,
       true},
      {"Tw.set written there, mine added to it",
       Drawn::NewSet,
       Meanwhile::WritesTheSetInAnotherCase,
       {"Add to That Set", "Store as Board 3"},
       "Add to That Set",
       "Tw.set",
       {{1, 10}, {2, 20}, {3, 61}}},
  };
  for (const Case& c : cases) {
    OneFolder f;
    auto [a, b] = std::tie(f.a, f.b);
    OpenEditor(b, c.drawn);
    DoMeanwhile(a, c.other);
    ASSERT_TRUE(a.host.OwnedWindows("Board").empty()) << c.label;
    const std::string theirFile = c.other == Meanwhile::WritesTheSetInAnotherCase ? "Tw.set"
                                  : c.drawn == Drawn::NewSet                      ? "Tw.Set"
                                                                                  : "standard.set";
    const Boards theirs = BoardsInFile(f.folder.File(theirFile));

    b.dialogs.choiceAnswers.assign(c.choices.begin(), c.choices.end());
    b.dialogs.inputAnswers.push_back("Tx");  // the other name, where one is asked for
    DrawAndSave(b, 61);

    EXPECT_EQ(BoardsInFile(f.folder.File(c.file)), c.boards) << c.label;
    if (c.file == "Tx.Set") {
      EXPECT_EQ(BoardsInFile(f.folder.File("Tw.Set")), theirTw) << c.label;
    }
    // One file of the set Tw, never a second beside it.
    const auto entries = FolderEntries(f.folder.path());
    EXPECT_LE(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& e) { return e == "Tw.Set" || e == "Tw.set"; }),
              1)
        << c.label;
    EXPECT_EQ(b.host.OwnedWindows("Board").size(), c.editorStays ? 1u : 0u) << c.label;
    // Told by board number, Enter keeping both; and "both changes" only where it is so.
    std::vector<const FakeDialogs::Message*> questions;
    for (const auto& m : b.dialogs.messages)
      if (!m.choices.empty()) questions.push_back(&m);
    EXPECT_EQ(questions.size(), c.choices.size()) << c.label;
    if (c.preferred && !questions.empty()) {
      EXPECT_EQ(questions[0]->choices[questions[0]->preferred], c.preferred) << c.label;
      const std::string told = c.drawn == Drawn::NewSet  ? theirFile
                               : c.drawn == Drawn::Added ? "board 6"
                                                         : "board 3";
      EXPECT_NE(questions[0]->text.find(told), std::string::npos) << questions[0]->text;
    }
    EXPECT_EQ(MergeMessages(b), c.choices.empty() ? 1 : 0) << c.label;
    EXPECT_TRUE(b.dialogs.choiceAnswers.empty()) << c.label;
    if (c.editorStays) {
      // Nothing of the drawing reached a file, nor what the other game wrote the set in memory.
      EXPECT_EQ(BoardsInFile(f.folder.File(c.file)), theirs) << c.label;
      b.dialogs.answers.push_back(Answer::No);  // the drawing thrown away at the end
    } else {
      EXPECT_EQ(BoardsOf(b.game->game().loaded.Boards), c.boards) << c.label;
    }
    a.Close();
    b.Close();
    EXPECT_EQ(BoardsInFile(f.folder.File(c.file)), c.boards) << c.label << ", after the end";
  }
}

// An edit that could not be written at once meets the other game's edit of the board at the
// end: there is no drawing to go back to, and Escape keeps both.
TEST(TwoGames, AnEditKeptInMemoryThatMeetsAConflictLaterIsAskedAboutWithoutADrawingToGoBackTo) {
  OneFolder f;
  auto [folder, a, b] = std::tie(f.folder, f.a, f.b);
  a.files.SetLockWait(std::chrono::milliseconds(50));
  {
    FileLock other = FolderLock::Take(folder.File("standard.set"), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.held());
    OpenEditor(a, Drawn::Modified);
    DrawAndSave(a, 61);  // "Cannot save the board set ..."
  }
  OpenEditor(b, Drawn::Modified);
  DrawAndSave(b, 30);
  a.dialogs.choiceAnswers.push_back(std::nullopt);
  a.Close();

  Boards want = StartingFiles().boards;
  want[3] = 30;
  want[6] = 61;
  EXPECT_EQ(BoardsInFile(folder.File("standard.set")), want);
  ASSERT_FALSE(a.dialogs.messages.empty());
  const FakeDialogs::Message& asked = a.dialogs.messages.back();
  EXPECT_EQ(asked.choices,
            (std::vector<std::string>{"Store Mine", "Keep Theirs", "Store as Board 6"}));
  EXPECT_EQ(asked.preferred, 2u);
}

TEST(TwoGames, AGameThatFoundNoScoreFileLeavesTheTableTheOtherWroteAndShowsIt) {
  OneFolder f(false);
  auto [folder, a, b, e] = std::tie(f.folder, f.a, f.b, f.e);
  Make(Change::Score, b, kSecond, e);

  a.Close();  // its player changed nothing
  EXPECT_EQ(EntriesInFile(folder.File("topScore.scr")), e.scores);
  EXPECT_EQ(EntriesOf(a.game->scores().Table()), e.scores);
  EXPECT_EQ(MergeMessages(a), 0);
}

TEST(TwoGames, AScoreEnteredAfterTheOtherGameWroteTheFirstTableKeepsBothEntries) {
  OneFolder f(false);
  auto [folder, a, b, e] = std::tie(f.folder, f.a, f.b, f.e);
  Make(Change::Score, b, kSecond, e);
  Make(Change::Score, a, kFirst, e);
  EXPECT_EQ(EntriesInFile(folder.File("topScore.scr")), e.scores);
  ExpectShowsFile(a, false, "the game that wrote last");
  EXPECT_EQ(MergeMessages(a), 1);
}

TEST(TwoGames, TheBoardsTheGamePointsAtStayWhereTheyExistAndMoveToTheNearestWhereNot) {
  OneFolder f;
  auto [folder, a, b, e] = std::tie(f.folder, f.a, f.b, f.e);
  GameWindow& g = *b.game;
  SceneOf(g).loaded.StartBoard = SceneOf(g).loaded.Boards.FindNumber(3);
  SceneOf(g).loaded.CurrentBoard = SceneOf(g).loaded.Boards.FindNumber(3);
  Make(Change::Delete, a, kFirst, e);   // board 3
  Make(Change::Delete, b, kSecond, e);  // board 5, which shows board 1 next
  EXPECT_EQ(g.game().loaded.StartBoard->Number, 4);
  EXPECT_EQ(g.game().loaded.CurrentBoard->Number, 4);
  EXPECT_EQ(g.game().loaded.ShownBoard->Number, 1);
  EXPECT_EQ(BoardsInFile(folder.File("standard.set")), e.boards);
}

TEST(TwoGames, AWriteThatCannotHaveTheLockIsReportedAndItsChangeWrittenLater) {
  OneFolder f;
  auto [folder, a, e] = std::tie(f.folder, f.a, f.e);
  a.files.SetLockWait(std::chrono::milliseconds(50));
  {
    FileLock other = FolderLock::Take(folder.File("standard.set"), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.held());
    Make(Change::Delete, a, kFirst, e);
    ASSERT_EQ(a.dialogs.messages.size(), 1u);
    EXPECT_TRUE(a.dialogs.messages[0].text.starts_with("Cannot save the board set "))
        << a.dialogs.messages[0].text;
    EXPECT_NE(a.dialogs.messages[0].text.find("another program"), std::string::npos);
    EXPECT_EQ(BoardsInFile(folder.File("standard.set")), StartingFiles().boards);
    EXPECT_EQ(a.game->game().loaded.Boards.FindNumber(kFirst.deletes), nullptr);
  }
  // Meanwhile wyrmset adds board 7; the end writes the delete into that set.
  Make(Change::Import, a, kFirst, e);
  a.Close();
  EXPECT_EQ(BoardsInFile(folder.File("standard.set")), e.boards);
}

TEST(OutsideWriter, APlainCopyOverTheSetWhileTheGameRunsIsKeptByTheNextSave) {
  // cp writes into the file it replaces: same file, new bytes, no lock.
  OneFolder f;
  auto [folder, a, e] = std::tie(f.folder, f.a, f.e);
  Make(Change::Store, a, kFirst, e);
  std::vector<Board> copied;
  for (auto& [number, mark] : e.boards)
    copied.emplace_back(static_cast<std::int16_t>(number), mark < 0 ? OpenField() : Marked(mark));
  copied.emplace_back(8, Marked(8));
  e.boards[8] = 8;
  WriteSetFile(folder.File("standard.set"), copied);
  Make(Change::Delete, a, kFirst, e);
  EXPECT_EQ(BoardsInFile(folder.File("standard.set")), e.boards);
  ExpectShowsFile(a, true, "the game");
  EXPECT_EQ(MergeMessages(a), 1);
}

TEST(OutsideWriter, AFileRewrittenWithTheSameBytesIsNotReportedAsChanged) {
  OneFolder f;
  auto [folder, a, e] = std::tie(f.folder, f.a, f.e);
  Make(Change::Store, a, kFirst, e);
  WriteBytes(folder.File("standard.set"), ReadBytes(folder.File("standard.set")));
  Make(Change::Score, a, kFirst, e);
  WriteBytes(folder.File("topScore.scr"), ReadBytes(folder.File("topScore.scr")));
  Make(Change::Delete, a, kFirst, e);
  Make(Change::Reset, a, kFirst, e);
  EXPECT_EQ(BoardsInFile(folder.File("standard.set")), e.boards);
  EXPECT_EQ(EntriesInFile(folder.File("topScore.scr")), e.scores);
  EXPECT_EQ(MergeMessages(a), 0);
}

// The set's last board deleted after another program rewrote the file: the set is empty, and
// the game points at no board, not at one that went with the boards it read before.
TEST(OutsideWriter, DeletingTheLastBoardOfARewrittenSetLeavesTheGamePointingAtNoBoard) {
  TempDir folder;
  const std::string path = folder.path() + "/standard.set";
  WriteSetFile(path, Numbered({5}));
  GameHarness g{GameHarness::SharedFolder(folder.path()), true};
  ASSERT_EQ(g.game->game().loaded.Boards.Count(), 1);
  BoardSet other;
  other.AddBoardToSet(std::make_unique<Board>(5, Marked(3)));
  WriteBytes(path, EncodeBoardSet(other));

  // The other program changed the very board deleted: the player deletes it all the same.
  g.dialogs.choiceAnswers.push_back("Delete It");
  g.game->OnKeyDown(Key::Delete, false);
  const auto& loaded = g.game->game().loaded;
  EXPECT_EQ(loaded.Boards.Count(), 0);
  EXPECT_EQ(loaded.ShownBoard, nullptr);
  EXPECT_EQ(loaded.StartBoard, nullptr);
  EXPECT_EQ(loaded.CurrentBoard, nullptr);
  EXPECT_TRUE(BoardsInFile(path).empty());
  EXPECT_TRUE(g.dialogs.choiceAnswers.empty());
  EXPECT_EQ(MergeMessages(g), 0);
}

// Delete Board on a board the other game changed meanwhile: asked, and Enter keeps theirs.
TEST(TwoGames, DeletingABoardTheOtherChangedMeanwhileIsAskedAndKeepsTheirsUnlessTold) {
  struct Case {
    std::optional<std::string> choice;  // nothing: Escape
    int mark;                           // board 3's in the end, -2 for none
  } cases[] = {{"Delete It", -2}, {"Keep Theirs", 30}, {std::nullopt, 30}};
  for (const Case& c : cases) {
    OneFolder f;
    auto [a, b] = std::tie(f.a, f.b);
    DoMeanwhile(a, Meanwhile::ModifiesIt);  // board 3
    ShowBoard(*b.game, 3);
    b.dialogs.choiceAnswers.push_back(c.choice);
    b.game->OnCommand(CommandId::DeleteBoard);
    Boards want = StartingFiles().boards;
    if (c.mark == -2)
      want.erase(3);
    else
      want[3] = c.mark;
    EXPECT_EQ(BoardsInFile(f.folder.File("standard.set")), want) << c.choice.value_or("Escape");
    EXPECT_EQ(BoardsOf(b.game->game().loaded.Boards), want) << c.choice.value_or("Escape");
    ASSERT_EQ(b.dialogs.messages.size(), 1u);
    const FakeDialogs::Message& asked = b.dialogs.messages[0];
    EXPECT_NE(asked.text.find("board 3"), std::string::npos) << asked.text;
    EXPECT_EQ(asked.choices[asked.preferred], "Keep Theirs");
  }
}

}  // namespace
}  // namespace wyrm::test
