// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

// The board editor without the mouse: the cell cursor, Space, and what a screen reader hears.
namespace wyrm::test {
namespace {

constexpr int kCell = 14;  // the game window's cell size at 640 x 480
constexpr Rgb kBlue{0, 0, 255};

Rgb CentreColour(const FakeOwnedWindow& w, int x, int y) {
  return w.surface.Pixel(x * kCell + kCell / 2, y * kCell + kCell / 2);
}
Rgb CornerColour(const FakeOwnedWindow& w, int x, int y) {
  return w.surface.Pixel(x * kCell, y * kCell);
}

// The editor opened by Modify Board on board 1, with a wall at (16, 15).
struct Editor {
  Editor() : h({Board(1, Walled()), Board(2, OpenField())}) {
    h.game->OnCommand(CommandId::ModifyBoard);
    w = h.host.OwnedWindows("Board").at(0);
  }
  static BoardGrid Walled() {
    BoardGrid grid = OpenField();
    grid[16][15] = CellCode::Wall;
    return grid;
  }
  void Keys(std::initializer_list<Key> keys, int times = 1) {
    for (int i = 0; i < times; ++i)
      for (Key key : keys) w->KeyDown(key);
  }
  const BoardGrid& grid() { return EditorBoard(*h.game).EditGrid; }
  GameHarness h;
  FakeOwnedWindow* w = nullptr;
};

TEST(EditorCursor, TheGridIsAKeyAreaThatTellsTheCellUnderTheCursorFromTheStart) {
  Editor e;
  ASSERT_TRUE(e.w->look.keyArea.has_value());
  EXPECT_EQ(e.w->look.keyArea->name, "Board grid");
  EXPECT_EQ(e.w->look.keyArea->rect, (Rect{0, 0, 31 * kCell, 31 * kCell}));
  EXPECT_EQ(e.w->keyAreaDescription, "column 15, row 15, empty");
  // Not drawn until the keyboard is used: a player of the mouse never sees it.
  EXPECT_EQ(CornerColour(*e.w, 15, 15), kWhite);

  e.Keys({Key::Right});
  EXPECT_EQ(e.w->keyAreaDescription, "column 16, row 15, wall");
  EXPECT_EQ(CornerColour(*e.w, 16, 15), kBlue);
  EXPECT_EQ(CentreColour(*e.w, 16, 15), kBlack) << "the frame hides the cell's own colour";
  e.Keys({Key::Down, Key::Left});
  EXPECT_EQ(e.w->keyAreaDescription, "column 15, row 16, empty");
  EXPECT_EQ(CornerColour(*e.w, 16, 15), kBlack) << "the cell left shows its code again";
  EXPECT_EQ(CornerColour(*e.w, 16, 16), kWhite);
  EXPECT_EQ(CornerColour(*e.w, 15, 16), kBlue);
}

TEST(EditorCursor, SpacePaintsAndErasesAsAClickAndEachPressIsAStrokeForUndo) {
  Editor e;
  e.Keys({Key::Up, Key::Space});
  EXPECT_EQ(e.grid()[15][14], CellCode::Wall);
  EXPECT_EQ(e.w->keyAreaDescription, "column 15, row 14, wall");
  EXPECT_EQ(CentreColour(*e.w, 15, 14), kBlack);
  EXPECT_EQ(CornerColour(*e.w, 15, 14), kBlue) << "the cursor stays drawn over the new wall";
  e.Keys({Key::Right, Key::Space});
  EXPECT_EQ(e.grid()[16][14], CellCode::Wall);
  e.Keys({Key::Down, Key::Space});
  EXPECT_EQ(e.grid()[16][15], CellCode::Empty) << "Space on a wall erases it";

  // One Ctrl+Z a press, the last first; the description follows the cell under the cursor.
  e.w->KeyDown(Key::Z, Modifiers::Control);
  EXPECT_EQ(e.grid()[16][15], CellCode::Wall);
  EXPECT_EQ(e.grid()[16][14], CellCode::Wall);
  EXPECT_EQ(e.w->keyAreaDescription, "1 cell undone, column 16, row 15, wall");
  e.w->KeyDown(Key::Z, Modifiers::Control);
  EXPECT_EQ(e.grid()[16][14], CellCode::Empty);
  EXPECT_EQ(e.grid()[15][14], CellCode::Wall);
}

TEST(EditorCursor, EachUndoAndRedoSaysWhatItChangedOrThatThereWasNothingEveryTime) {
  Editor e;
  // A drag over three cells of row 20, away from the cursor at (15, 15).
  e.w->MouseDown({5 * kCell + 1, 20 * kCell + 1});
  e.w->MouseMove({6 * kCell + 1, 20 * kCell + 1});
  e.w->MouseMove({7 * kCell + 1, 20 * kCell + 1});
  e.w->MouseUp({7 * kCell + 1, 20 * kCell + 1});
  e.Keys({Key::Right});  // onto the wall at (16, 15)
  const Modifiers ctrl = Modifiers::Control;
  for (Key key : {Key::Z, Key::Z, Key::Z, Key::Y, Key::Y, Key::Y}) e.w->KeyDown(key, ctrl);
  e.Keys({Key::Space});
  e.w->KeyDown(Key::Z, ctrl);
  const std::vector<std::string> heard = {
      "3 cells undone, column 16, row 15, wall",  "nothing to undo, column 16, row 15, wall",
      "nothing to undo, column 16, row 15, wall", "3 cells redone, column 16, row 15, wall",
      "nothing to redo, column 16, row 15, wall", "nothing to redo, column 16, row 15, wall",
      "1 cell undone, column 16, row 15, wall"};
  EXPECT_EQ(e.w->keyAreaAnnounced, heard);
  EXPECT_EQ(e.w->keyAreaDescription, heard.back());
}

TEST(EditorCursor, TheCursorStopsAtTheBorderWhichNoStrokeCanPaint) {
  Editor e;
  e.Keys({Key::Left, Key::Up}, 40);
  EXPECT_EQ(e.w->keyAreaDescription, "column 1, row 1, empty");
  e.Keys({Key::Space});
  EXPECT_EQ(e.grid()[1][1], CellCode::Wall);
  e.Keys({Key::Right, Key::Down}, 40);
  EXPECT_EQ(e.w->keyAreaDescription, "column 29, row 29, empty");
  // The arrows with a modifier held are not the cursor's.
  e.w->KeyDown(Key::Left, Modifiers::Shift);
  e.w->KeyDown(Key::Space, Modifiers::Control);
  EXPECT_EQ(e.w->keyAreaDescription, "column 29, row 29, empty");
  EXPECT_EQ(e.grid()[29][29], CellCode::Empty);
}

TEST(EditorCursor, ACellAtFaultSaysSoAndTheCursorLeavingItKeepsItsMark) {
  Editor e;
  // A wall in the snake's first moves: Save asks, Go Back marks it.
  e.w->MouseDown({15 * kCell + kCell / 2, 25 * kCell + kCell / 2});
  e.w->MouseUp({15 * kCell + kCell / 2, 25 * kCell + kCell / 2});
  ASSERT_EQ(e.grid()[15][25], CellCode::Wall);
  e.h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.PressEscape(); });
  e.w->Press(500);
  e.Keys({Key::Down}, 10);
  EXPECT_EQ(e.w->keyAreaDescription, "column 15, row 25, wall, at fault");
  e.Keys({Key::Down});
  EXPECT_EQ(e.w->keyAreaDescription, "column 15, row 26, empty");
  EXPECT_EQ(CentreColour(*e.w, 15, 25), kRed) << "the mark is drawn again";
}

}  // namespace
}  // namespace wyrm::test
