// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "scores/ScoreRecord.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

// The board editor meeting the set commands: a drawing is only ever stored into the set it was
// started on, and no board is held for a set it was not drawn for.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 14;  // the game window's cell size at 640 x 480
constexpr int kSave = 500;
constexpr int kCancel = 501;

Point Centre(int x, int y, int cell = kCell) {
  return {x * cell + cell / 2, y * cell + cell / 2};
}

std::vector<std::uint8_t> SavedGameOn(const std::string& setName, std::int16_t board) {
  std::vector<std::uint8_t> b(kScoreRecordSize, 0);
  std::memcpy(&b[9], setName.data(), setName.size());
  b[18] = 5;  // level
  b[49] = static_cast<std::uint8_t>(board);
  return b;
}

TEST(EditorAndSets, EveryWayOfChangingTheSetAsksToFinishTheOpenEditorFirst) {
  struct Case {
    const char* name;
    CommandId command;
  };
  const Case cases[] = {
      {"Open Board Set", CommandId::OpenBoardSet},
      {"Create New Board Set", CommandId::CreateBoardSet},
      {"Saved Game of another set", CommandId::SavedGame},
      // The board in the editor itself: Save would bring it back.
      {"Delete Board", CommandId::DeleteBoard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    GameWindow& g = *h.game;
    WriteSetFile(h.File("other.set"), Numbered({1, 2}));
    const auto otherFile = ReadBytes(h.File("other.set"));
    WriteBytes(h.File("g.sav"), SavedGameOn("other", 2));
    ShowBoard(g, 2);
    g.OnCommand(CommandId::ModifyBoard);
    FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
    editor.MouseDown(Centre(7, 7));
    editor.MouseUp(Centre(7, 7));
    // Every answer the command could want is ready: none of them may be taken.
    h.dialogs.fileAnswers = {h.File("other.set")};
    h.dialogs.inputAnswers = {"new"};
    if (c.command == CommandId::SavedGame) h.dialogs.fileAnswers = {h.File("g.sav")};

    g.OnCommand(c.command);

    EXPECT_EQ(editor.raises, 1);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("Finish the board in the editor first"),
              std::string::npos);
    EXPECT_TRUE(h.dialogs.inputs.empty());
    EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
    EXPECT_EQ(g.game().loaded.Boards.Count(), 3);
    EXPECT_FALSE(g.game().round.InGame);
    EXPECT_FALSE(g.sets().Creating().has_value());

    // The drawing goes into the set it was started on, and nowhere else.
    editor.Press(kSave);
    EXPECT_EQ(g.game().loaded.Boards.FindNumber(2)->Grid[7][7], CellCode::Wall);
    EXPECT_EQ(ReadBytes(h.File("other.set")), otherFile);
    h.dialogs.fileAnswers = {h.File("other.set")};
    g.OnCommand(CommandId::OpenBoardSet);
    EXPECT_EQ(g.game().loaded.SetPath, h.File("other.set"));
    EXPECT_EQ(DecodeBoardSet(ReadBytes(h.File("standard.set"))).boards.at(1)->Grid[7][7],
              CellCode::Wall);
    EXPECT_EQ(g.game().loaded.Boards.FindNumber(2)->Grid[7][7], CellCode::Empty);
  }
}

TEST(EditorAndSets, ANewSetsFirstBoardGoesIntoTheNewSetWhateverIsTriedMeanwhile) {
  GameHarness h;
  GameWindow& g = *h.game;
  const auto standardFile = ReadBytes(h.File("standard.set"));
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) {
    d.controlText.clear();
    d.Press(103);
    d.Press(103);  // board 3, the number the shipped set has too
    d.Press(101);
  }};
  g.OnCommand(CommandId::CreateBoardSet);
  ASSERT_EQ(EditorBoard(g).EditNumber, 3);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  editor.MouseDown(Centre(7, 7));
  h.dialogs.fileAnswers = {h.File("standard.set")};
  g.OnCommand(CommandId::OpenBoardSet);
  EXPECT_EQ(g.game().loaded.SetPath, h.File("mine.Set"));
  editor.Press(kSave);

  auto mine = DecodeBoardSet(ReadBytes(h.File("mine.Set")));
  ASSERT_EQ(mine.boards.size(), 1u);
  EXPECT_EQ(mine.boards[0]->Number, 3);
  EXPECT_EQ(mine.boards[0]->Grid[7][7], CellCode::Wall);
  EXPECT_EQ(ReadBytes(h.File("standard.set")), standardFile);
}

TEST(EditorAndSets, ANewSetsBoardThatCouldNotBeWrittenIsNotHeldForTheNextSet) {
  for (bool chooseASet : {true, false}) {
    SCOPED_TRACE(chooseASet ? "then a set chosen" : "then no set");
    GameHarness h;
    GameWindow& g = *h.game;
    fs::create_directories(h.File("mine.Set") + "/keep");  // the new set's file cannot be made
    h.dialogs.inputAnswers = {"mine"};
    h.dialogs.answers = {Answer::Ok};  // "replace" what is there
    h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
    g.OnCommand(CommandId::CreateBoardSet);
    FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
    editor.MouseDown(Centre(7, 7));
    h.dialogs.messages.clear();
    editor.Press(kSave);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);  // why it was not written
    EXPECT_FALSE(editor.closed);
    EXPECT_EQ(g.game().loaded.Boards.Count(), 0);
    EXPECT_EQ(g.game().loaded.ShownBoard, nullptr);

    h.dialogs.fileAnswers = {chooseASet ? std::optional(h.File("standard.set")) : std::nullopt};
    editor.Press(kCancel);
    if (chooseASet) {
      ASSERT_EQ(g.game().loaded.Boards.Count(), 3);
      EXPECT_EQ(g.game().loaded.Boards.At(0)->Grid, OpenField());  // board 1 is the set's own
    } else {
      EXPECT_FALSE(g.game().loaded.SetLoaded);
      EXPECT_EQ(g.game().loaded.Boards.Count(), 0);
    }
    h.dialogs.answers = {Answer::Cancel};
    h.Close();
    EXPECT_EQ(DecodeBoardSet(ReadBytes(h.File("standard.set"))).boards.at(0)->Grid, OpenField());
  }
}

TEST(EditorAndSets, TheEditorKeepsItsCellSizeWhenTheGameWindowIsResized) {
  GameHarness h;
  GameWindow& g = *h.game;
  g.OnCommand(CommandId::ModifyBoard);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  h.host.Resize(1280, 1024);
  ASSERT_NE(g.screen().layout().CellSize, kCell);

  editor.MouseDown(Centre(7, 7));
  editor.MouseUp(Centre(7, 7));
  BoardGrid expected = OpenField();
  expected[7][7] = CellCode::Wall;
  EXPECT_EQ(EditorBoard(g).EditGrid, expected);
  editor.Repaint();
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7).x, Centre(7, 7).y), kBlack);
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7, g.screen().layout().CellSize).x,
                                 Centre(7, 7, g.screen().layout().CellSize).y),
            kWhite);
  // The border's last column is still where the window's edge is.
  EXPECT_EQ(editor.surface.Pixel(30 * kCell + 1, 5 * kCell), kBlack);
}

}  // namespace
}  // namespace wyrm::test
