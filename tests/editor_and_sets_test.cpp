#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "resources/CommandIds.h"
#include "tests/support/GameHarness.h"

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

TEST(EditorAndSets, ANewSetsBoardThatCouldNotBeWrittenIsNotHeldForTheNextSet) {
  for (bool chooseASet : {true, false}) {
    SCOPED_TRACE(chooseASet ? "then a set chosen" : "then no set");
    GameHarness h;
    GameWindow& g = *h.game;
    fs::create_directories(h.File("mine.Set") + "/keep");  // the new set's file cannot be made
    h.dialogs.inputAnswers = {"mine"};
    h.dialogs.okCancelAnswers = {kIdOk};  // "replace" what is there
    h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
    g.OnCommand(cmd::CreateBoardSet);
    FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
    editor.MouseDown(Centre(7, 7));
    h.dialogs.messages.clear();
    editor.Press(kSave);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);  // why it was not written
    EXPECT_FALSE(editor.closed);
    EXPECT_EQ(g.Boards.Count(), 0);
    EXPECT_EQ(g.ShownBoard, nullptr);

    h.dialogs.fileAnswers = {chooseASet ? std::optional(h.File("standard.set")) : std::nullopt};
    editor.Press(kCancel);
    if (chooseASet) {
      ASSERT_EQ(g.Boards.Count(), 3);
      EXPECT_EQ(g.Boards.At(0)->Grid, OpenField());  // board 1 is the set's own
    } else {
      EXPECT_FALSE(g.SetLoaded);
      EXPECT_EQ(g.Boards.Count(), 0);
    }
    h.dialogs.okCancelAnswers = {kIdCancel};
    h.Close();
    EXPECT_EQ(DecodeBoardSet(ReadBytes(h.File("standard.set"))).boards.at(0)->Grid, OpenField());
  }
}

TEST(EditorAndSets, TheEditorKeepsItsCellSizeWhenTheGameWindowIsResized) {
  GameHarness h;
  GameWindow& g = *h.game;
  g.OnCommand(cmd::ModifyBoard);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  h.host.Resize(1280, 1024);
  ASSERT_NE(g.CellSize, kCell);

  editor.MouseDown(Centre(7, 7));
  editor.MouseUp(Centre(7, 7));
  BoardGrid expected = OpenField();
  expected[7][7] = Wall;
  EXPECT_EQ(g.EditGrid, expected);
  editor.Repaint();
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7).x, Centre(7, 7).y), kBlack);
  EXPECT_EQ(editor.surface.Pixel(Centre(7, 7, g.CellSize).x, Centre(7, 7, g.CellSize).y), kWhite);
  // The border's last column is still where the window's edge is.
  EXPECT_EQ(editor.surface.Pixel(30 * kCell + 1, 5 * kCell), kBlack);
}

}  // namespace
}  // namespace wyrm::test
