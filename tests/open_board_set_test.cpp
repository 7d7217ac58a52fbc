// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boards/SetName.h"
#include "platform/Keys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// Commands that work on the boards of the loaded set. With a set loaded ExpectConsistent wants
// each of them enabled; with none it looks at Set up Game alone, since the others can stay enabled
// after an open that finds nothing, as kBoardsWithoutSet in the menu test shows.
constexpr CommandId kSetCommands[] = {CommandId::SetUpGame,   CommandId::AddBoard,
                                      CommandId::DeleteBoard, CommandId::ModifyBoard,
                                      CommandId::NextBoard,   CommandId::PrevBoard};

// Returns the numbers in the set's own order, unsorted, so a comparison also checks the order:
// other.set is written as 8, 7 and expected back as 7, 8.
std::vector<int> Numbers(const BoardSet& set) {
  std::vector<int> numbers;
  for (int i = 0; i < set.Count(); ++i) numbers.push_back(set.At(i)->Number);
  return numbers;
}

// A started game (standard.set: 1, 2, 3) with more set files beside it.
struct OpenSetTest : ::testing::Test {
  // Members are built before this body runs, so h and its folder already exist here although h is
  // declared last.
  OpenSetTest() {
    WriteSetFile(h.File("other.set"), Numbered({8, 7}));
    WriteSetFile(h.File("Caps.SET"), Numbered({5}));
    // A folder that carries the set extension: the name looks right, yet opening it has to fail
    // like a missing file.
    fs::create_directory(h.File("folder.set"));
    // A name from an old system, in Latin-1: not UTF-8, and the game keeps it as bytes.
    WriteSetFile(h.File("caf\xE9.set"), Numbered({4}));
  }
  // A file name in the game's folder; the dialog's pattern stays as it is.
  std::string P(const std::string& name) const { return name == "*.set" ? name : h.File(name); }
  // Whatever the outcome, the references, SetLoaded and the menu agree with the set.
  void ExpectConsistent() {
    GameWindow& g = *h.game;
    // The first board, or null for an empty set, is the one value all three board pointers must
    // share, so none may be left pointing at a board that was released.
    const Board* first =
        g.game().loaded.Boards.Count() > 0 ? g.game().loaded.Boards.At(0) : nullptr;
    EXPECT_EQ(g.game().loaded.SetLoaded, first != nullptr);
    EXPECT_EQ(g.game().loaded.CurrentBoard, first);
    EXPECT_EQ(g.game().loaded.StartBoard, first);
    EXPECT_EQ(g.game().loaded.ShownBoard, first);
    if (first)
      for (CommandId id : kSetCommands) EXPECT_TRUE(h.host.IsCommandEnabled(id)) << id;
    else
      EXPECT_FALSE(h.host.IsCommandEnabled(CommandId::SetUpGame));
  }
  GameHarness h;
};

TEST_F(OpenSetTest, EachOutcomeLeavesThePathAndTheSetAsTheTableSays) {
  // pathBefore and loadedBefore give the state before the open, chosen the player's answer, and
  // the rest what must come out. loadedBefore sets the flag without any boards, so boards found
  // afterwards were read from a file.
  struct Case {
    const char* name;
    bool quiet;
    bool loadedBefore;
    const char* pathBefore;
    std::optional<const char*> chosen;  // the dialog's answer; nothing: cancelled
    const char* pathAfter;
    std::vector<int> boards;
    bool reported;  // "Cannot find that board set"
  };
  // A failed open after Ok falls back to the earlier path: missing.set leaves standard.set with 1,
  // 2, 3. A cancel reads the earlier path again when a set was loaded; otherwise it leaves *.set
  // and no boards, even though standard.set exists. A quiet open of a missing file keeps that
  // path.
  const Case cases[] = {
      {"quiet, the file opens", true, false, "other.set", {}, "other.set", {7, 8}, false},
      {"Ok, the file opens", false, true, "standard.set", "other.set", "other.set", {7, 8}, false},
      {"Ok keeps the name's letter case",
       false,
       true,
       "standard.set",
       "Caps.SET",
       "Caps.SET",
       {5},
       false},
      {"Ok on a name typed without extension",
       false,
       true,
       "standard.set",
       "other",
       "other.set",
       {7, 8},
       false},
      {"Ok on a name that is not UTF-8",
       false,
       true,
       "standard.set",
       "caf\xE9.set",
       "caf\xE9.set",
       {4},
       false},
      {"Ok on such a name typed without extension",
       false,
       true,
       "standard.set",
       "caf\xE9",
       "caf\xE9.set",
       {4},
       false},
      {"Ok, a missing file",
       false,
       true,
       "standard.set",
       "missing.set",
       "standard.set",
       {1, 2, 3},
       true},
      {"Ok, a folder", false, true, "standard.set", "folder.set", "standard.set", {1, 2, 3}, true},
      {"Ok, missing, the previous path missing too",
       false,
       false,
       "*.set",
       "missing.set",
       "*.set",
       {},
       true},
      {"quiet, a missing file", true, true, "gone.set", {}, "gone.set", {}, true},
      {"cancelled with a set loaded",
       false,
       true,
       "standard.set",
       std::nullopt,
       "standard.set",
       {1, 2, 3},
       false},
      {"cancelled with a set loaded whose file is gone",
       false,
       true,
       "gone.set",
       std::nullopt,
       "gone.set",
       {},
       false},
      {"cancelled with no set loaded",
       false,
       false,
       "standard.set",
       std::nullopt,
       "*.set",
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWindow& g = *h.game;
    // All rows share one harness, so the previous row's boards go first. The flag and the path are
    // set after Release, so the row's values hold whatever it did to them.
    SceneOf(g).loaded.Release();
    SceneOf(g).loaded.SetLoaded = c.loadedBefore;
    SceneOf(g).loaded.SetPath = P(c.pathBefore);
    // Messages and patterns pile up in the fake dialogs; clearing them makes the counts below
    // belong to this row.
    h.dialogs.messages.clear();
    h.dialogs.filePatterns.clear();
    // The list gets one entry either way: a path for Ok, an empty optional for a cancel. Quiet
    // rows queue nothing, as no file dialog should come up.
    if (!c.quiet) h.dialogs.fileAnswers = {c.chosen ? std::optional(P(*c.chosen)) : std::nullopt};

    if (c.quiet)
      SceneSets(g).OpenBoardSetQuietly(g.game().loaded.SetPath);
    else
      SceneSets(g).OpenBoardSet();

    // A single entry means the dialog came up once, even where the chosen file was missing and the
    // earlier set had to be read again.
    EXPECT_EQ(h.dialogs.filePatterns,
              c.quiet ? std::vector<std::string>{} : std::vector<std::string>{"*.set"});
    EXPECT_EQ(g.game().loaded.SetPath, P(c.pathAfter));
    EXPECT_EQ(Numbers(g.game().loaded.Boards), c.boards);
    if (c.reported) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);  // told once, even when the fallback fails
      EXPECT_EQ(h.dialogs.messages[0].text, "Cannot find that board set");
      EXPECT_EQ(h.dialogs.messages[0].caption, "Wyrmpath Error Message");
    } else {
      EXPECT_TRUE(h.dialogs.messages.empty());
    }
    ExpectConsistent();
  }
}

TEST_F(OpenSetTest, OpenThenCancelWritesTheSetReadsItBackAndStartsFromItsFirstBoard) {
  GameWindow& g = *h.game;
  // Changed in memory alone; the file still has the old cell until the open writes the set back.
  SceneOf(g).loaded.Boards.At(1)->Grid[4][4] = CellCode::Wall;
  // Not yet in the file, as after a write that failed: the next write-back takes it there.
  SceneOf(g).loaded.SetUnwritten = true;
  // All three start on the third board, so ExpectConsistent at the end proves that reopening moved
  // them to the first.
  SceneOf(g).loaded.ShownBoard = SceneOf(g).loaded.StartBoard = SceneOf(g).loaded.CurrentBoard =
      SceneOf(g).loaded.Boards.At(2);
  std::vector<bool> boardItemsWhileAsked;
  // Runs while the file dialog is up, when the old set has been released and no other has been
  // read.
  h.dialogs.whileModal = [&] {
    for (CommandId id : {CommandId::AddBoard, CommandId::DeleteBoard, CommandId::ModifyBoard,
                         CommandId::NextBoard, CommandId::PrevBoard})
      boardItemsWhileAsked.push_back(h.host.IsCommandEnabled(id));
    // Nothing may point at the released boards while the dialog is up.
    EXPECT_EQ(g.game().loaded.ShownBoard, nullptr);
    EXPECT_EQ(g.game().loaded.Boards.Count(), 0);
  };
  h.dialogs.fileAnswers = {std::nullopt};
  int repaints = h.host.repaints;

  g.OnCommand(CommandId::OpenBoardSet);

  // Five entries also show that one dialog came up: a second would have added five more.
  EXPECT_EQ(boardItemsWhileAsked, std::vector<bool>(5, false));
  EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(Numbers(g.game().loaded.Boards), (std::vector<int>{1, 2, 3}));
  // Looks in the file itself, at byte 1924 + 2 + 248 + 8 = 2182, for Grid[4][4] of the second
  // board. at() throws past the end, so a file cut short fails the test as well.
  EXPECT_EQ(ReadBytes(h.File("standard.set")).at(1924 + 2 + 4 * 62 + 4 * 2),
            CodeValue(CellCode::Wall));  // written
  // The boards were released before the dialog, so a wall here has come back from the file.
  EXPECT_EQ(g.game().loaded.Boards.At(1)->Grid[4][4], CellCode::Wall);
  ExpectConsistent();
  EXPECT_GT(h.host.repaints, repaints);
}

TEST(OpenSet, CancelWithNoSetLoadedLeavesThePatternAsThePathAndNoSet) {
  GameHarness h(std::vector<Board>{});  // no standard.set: started with no set
  h.dialogs.fileAnswers = {std::nullopt};
  h.game->OnCommand(CommandId::OpenBoardSet);
  EXPECT_EQ(h.game->game().loaded.SetPath, "*.set");
  // The name is the path without its extension, so the pattern "*.set" gives "*".
  EXPECT_EQ(SetNameOfPath(h.game->game().loaded.SetPath), "*");
  EXPECT_FALSE(h.game->game().loaded.SetLoaded);
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 0);
  EXPECT_FALSE(h.host.IsCommandEnabled(CommandId::SetUpGame));

  // A set opened afterwards works as usual.
  WriteSetFile(h.File("late.set"), Numbered({4}));
  h.dialogs.fileAnswers = {h.File("late.set")};
  h.game->OnCommand(CommandId::OpenBoardSet);
  ASSERT_NE(h.game->game().loaded.ShownBoard, nullptr);
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 4);
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::SetUpGame));
}

TEST_F(OpenSetTest, ASetThatCannotBeWrittenBackIsKeptUnlessThePlayerLetsItGo) {
  GameWindow& g = *h.game;
  // The folder does not exist, so the write-back fails.
  SceneOf(g).loaded.SetPath = h.File("no-such-folder/standard.set");
  SceneOf(g).loaded.Boards.At(0)->Grid[2][2] = CellCode::Wall;
  SceneOf(g).loaded.SetUnwritten = true;

  h.dialogs.answers = {Answer::Cancel};
  g.OnCommand(CommandId::OpenBoardSet);
  // An empty list means the file dialog was not reached: the write and the question come before
  // it, and Cancel stops there with the boards, the wall and the flag as they were.
  EXPECT_TRUE(h.dialogs.filePatterns.empty());
  EXPECT_EQ(Numbers(g.game().loaded.Boards), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.game().loaded.Boards.At(0)->Grid[2][2], CellCode::Wall);
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  ASSERT_EQ(h.dialogs.messages.size(), 2u);  // why it failed, then the question
  EXPECT_EQ(h.dialogs.messages[1].buttons, MessageButtons::LosingOkCancel);

  // The set is still unwritten, so the open meets the same failure again. Ok this time gives up
  // the wall, and the open goes on to the file dialog and reads other.set.
  h.dialogs.answers = {Answer::Ok};
  h.dialogs.fileAnswers = {h.File("other.set")};
  g.OnCommand(CommandId::OpenBoardSet);
  EXPECT_EQ(Numbers(g.game().loaded.Boards), (std::vector<int>{7, 8}));
  EXPECT_EQ(g.game().loaded.SetPath, h.File("other.set"));
}

}  // namespace
}  // namespace wyrm::test

namespace wyrm::test {
namespace {

// While SetPath holds the pattern, a write to that path would make a file literally named *.set.
// The test tries the key, the command, a second cancelled open and the close, then looks for such
// a file.
TEST(OpenSet, WithNoSetLoadedNoBoardIsDrawnAndNothingIsWrittenToTheDialogsPattern) {
  GameHarness h(std::vector<Board>{});
  h.dialogs.fileAnswers = {std::nullopt};
  h.game->OnCommand(CommandId::OpenBoardSet);
  ASSERT_EQ(h.game->game().loaded.SetPath, "*.set");
  // A board drawn now would belong to no set, so the board keys and commands say so instead
  // of opening the editor.
  h.dialogs.messages.clear();
  h.game->OnKeyDown(Key::Insert, false);
  h.game->OnCommand(CommandId::AddBoard);
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
  EXPECT_TRUE(h.dialogs.dialogsRun.empty());
  // One message for the key and one for the command, so neither route stays silent.
  ASSERT_EQ(h.dialogs.messages.size(), 2u);
  EXPECT_NE(h.dialogs.messages[0].text.find("No board set is open"), std::string::npos);
  h.dialogs.fileAnswers = {std::nullopt};
  h.game->OnCommand(CommandId::OpenBoardSet);
  EXPECT_FALSE(h.game->game().loaded.SetLoaded);
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 0);
  // Closing comes before the search for files, so that anything written on the way out is found
  // too.
  h.Close();
  EXPECT_FALSE(fs::exists(h.File("*.set")));
  // A bare name resolves against the working directory, so that is checked as well as the harness
  // folder.
  EXPECT_FALSE(fs::exists("*.set"));
}

}  // namespace
}  // namespace wyrm::test
