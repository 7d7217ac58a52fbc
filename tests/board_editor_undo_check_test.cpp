// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

// The board editor's strokes taken back and done again, and the check before Save stores a
// board nobody can finish.
namespace wyrm::test {
namespace {

// Checks the editor's undo and redo and the question Save puts before storing a doubtful board.
// Each test opens the editor on a grid of its choice, feeds it mouse strokes and keys, and reads
// back the working grid, the cell colours and the loaded set. Changes collect in strokes, which
// undo and redo move whole. When Save finds a fault it marks the cells in red and runs a dialog,
// which either goes back to the drawing or stores it anyway. Dialog scripts must be queued before
// the press that makes them run.
constexpr int kCell = 14;  // the game window's cell size at 640 x 480
constexpr int kSave = 500;
constexpr Modifiers kCtrl = Modifiers::Control;
constexpr Modifiers kCtrlShift = Modifiers::Control | Modifiers::Shift;

Point Centre(int x, int y) {
  return {x * kCell + kCell / 2, y * kCell + kCell / 2};
}

Rgb CentreColour(const FakeOwnedWindow& w, int x, int y) {
  Point p = Centre(x, y);
  return w.surface.Pixel(p.x, p.y);
}

// The pixel in the corner of a cell: a mark leaves it the cell's own colour.
Rgb CornerColour(const FakeOwnedWindow& w, int x, int y) {
  // For cell (3, 20) this is pixel (42, 280), where the middle is (45, 287) plus the half cell in
  // x, (49, 287). Reading both tells a mark from a cell painted over.
  return w.surface.Pixel(x * kCell, y * kCell);
}

// Board 1, as the editor opens on it: walls at (3..5, 20) and an apple left at (6, 6).
BoardGrid Start() {
  BoardGrid grid = OpenField();
  for (int x = 3; x <= 5; ++x) grid[x][20] = CellCode::Wall;
  grid[6][6] = CellCode::Apple;
  return grid;
}

// The editor opened by Modify Board on board 1, holding `grid`.
struct Editor {
  // No board is picked first: board 1 is the one shown when the set is loaded, so Modify Board
  // opens on it. Board 2 is only there to fill out the set.
  explicit Editor(const BoardGrid& grid) : h({Board(1, grid), Board(2, OpenField())}) {
    h.game->OnCommand(CommandId::ModifyBoard);
    w = h.host.OwnedWindows("Board").at(0);
  }
  GameHarness h;
  // Bound to the game that h owns, so h has to be declared, and thus built, before it.
  GameWindow& g = *h.game;
  FakeOwnedWindow* w = nullptr;
};

// A stroke is what changed from one press up to the release or the next press. Undo takes back the
// latest one whole and redo returns it; a stroke that changed something empties the redo list, and
// a press that changed nothing leaves it alone.
TEST(EditorUndo, StrokesAreTakenBackAndDoneAgainWholeInTheirOrder) {
  struct Step {
    enum Kind { Down, Move, Up, Press } kind;
    int x = 0;  // a cell
    int y = 0;
    Key key = Key::Z;  // for Press
    Modifiers held = Modifiers::None;
  };
  using S = Step;
  auto press = [](Key key, Modifiers held) { return Step{S::Press, 0, 0, key, held}; };
  const Step undo = press(Key::Z, kCtrl);
  const Step redoShiftZ = press(Key::Z, kCtrlShift);
  const Step redoY = press(Key::Y, kCtrl);
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<GridCell> walls;  // of the cells (7..10, 7) and (3..6, 20), those that are walls
  };
  const std::vector<GridCell> none;
  // In the redo case three strokes wall (7, 7), wall (8, 7) and erase (3, 20). Three undos take
  // all of them back, then Ctrl+Shift+Z returns the first and two Ctrl+Y the others in the order
  // they were drawn. The last Ctrl+Y finds nothing left, so the walls are (7, 7), (8, 7), (4, 20)
  // and (5, 20).
  const Case cases[] = {
      {"press, drag and release is one stroke",
       {{S::Down, 7, 7}, {S::Move, 8, 7}, {S::Move, 9, 7}, {S::Up, 9, 7}, undo},
       {{3, 20}, {4, 20}, {5, 20}}},
      {"an erasing stroke comes back as walls",
       {{S::Down, 3, 20}, {S::Move, 4, 20}, {S::Up, 4, 20}, undo},
       {{3, 20}, {4, 20}, {5, 20}}},
      {"a cell of another code gets its code back",
       {{S::Down, 6, 6}, {S::Up, 6, 6}, undo},
       {{3, 20}, {4, 20}, {5, 20}}},
      {"without a release the next press begins a new stroke",
       {{S::Down, 7, 7}, {S::Move, 8, 7}, {S::Down, 10, 7}, {S::Up, 10, 7}, undo},
       {{7, 7}, {8, 7}, {3, 20}, {4, 20}, {5, 20}}},
      {"a press on the border begins a stroke that its drag paints",
       {{S::Down, 7, 7},
        {S::Up, 7, 7},
        {S::Down, 30, 3},
        {S::Move, 8, 7},
        {S::Move, 9, 7},
        {S::Up, 9, 7},
        undo},
       {{7, 7}, {3, 20}, {4, 20}, {5, 20}}},
      {"undo past the start leaves the board as it opened",
       {{S::Down, 7, 7}, {S::Up, 7, 7}, {S::Down, 3, 20}, {S::Up, 3, 20}, undo, undo, undo, undo},
       {{3, 20}, {4, 20}, {5, 20}}},
      {"Ctrl+Shift+Z and Ctrl+Y redo in order, and no further",
       {{S::Down, 7, 7},
        {S::Up, 7, 7},
        {S::Down, 8, 7},
        {S::Up, 8, 7},
        {S::Down, 3, 20},
        {S::Up, 3, 20},
        undo,
        undo,
        undo,
        redoShiftZ,
        redoY,
        redoY,
        redoY},
       {{7, 7}, {8, 7}, {4, 20}, {5, 20}}},
      {"a new stroke clears what was taken back",
       {{S::Down, 7, 7}, {S::Up, 7, 7}, undo, {S::Down, 9, 7}, {S::Up, 9, 7}, redoShiftZ, redoY},
       {{9, 7}, {3, 20}, {4, 20}, {5, 20}}},
      {"a press that changes nothing is no stroke and keeps the redo list",
       {{S::Down, 7, 7}, {S::Up, 7, 7}, undo, {S::Down, 0, 5}, {S::Up, 0, 5}, redoY},
       {{7, 7}, {3, 20}, {4, 20}, {5, 20}}},
      {"undo in the middle of a drag ends the drag",
       {{S::Down, 7, 7}, {S::Move, 8, 7}, undo, {S::Move, 9, 7}, {S::Move, 10, 7}},
       {{3, 20}, {4, 20}, {5, 20}}},
      {"Z or Y without Control, and Ctrl+Shift+Y, do nothing",
       {{S::Down, 7, 7},
        {S::Up, 7, 7},
        press(Key::Z, Modifiers::None),
        press(Key::Z, Modifiers::Shift),
        press(Key::Y, kCtrlShift),
        undo,
        press(Key::Y, Modifiers::None)},
       {{3, 20}, {4, 20}, {5, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new editor for each case, so no history or picked drag value carries over.
    Editor e(Start());
    for (const Step& s : c.steps) {
      if (s.kind == S::Down) e.w->MouseDown(Centre(s.x, s.y));
      if (s.kind == S::Move) e.w->MouseMove(Centre(s.x, s.y));
      if (s.kind == S::Up) e.w->MouseUp(Centre(s.x, s.y));
      if (s.kind == S::Press) e.w->KeyDown(s.key, s.held);
    }
    std::vector<GridCell> watched;
    for (int x = 7; x <= 10; ++x) watched.push_back({x, 7});
    for (int x = 3; x <= 6; ++x) watched.push_back({x, 20});
    for (GridCell cell : watched) {
      bool wall = std::find(c.walls.begin(), c.walls.end(), cell) != c.walls.end();
      EXPECT_EQ(EditorBoard(e.g).EditGrid[cell.x][cell.y], wall ? CellCode::Wall : CellCode::Empty)
          << cell.x << "," << cell.y;
      // Undo and redo have to repaint the cells they change, not just set them in the grid.
      EXPECT_EQ(CentreColour(*e.w, cell.x, cell.y), wall ? kBlack : kWhite)
          << cell.x << "," << cell.y;
    }
    // Everything else is as it opened, the apple included unless a case walled it for good.
    BoardGrid rest = EditorBoard(e.g).EditGrid;
    BoardGrid start = Start();
    // The watched cells are blanked in both grids, as they were checked one by one above. What is
    // left must match cell for cell, which also shows an undone apple coming back as an apple and
    // not as an empty cell.
    for (GridCell cell : watched) rest[cell.x][cell.y] = start[cell.x][cell.y] = CellCode::Empty;
    EXPECT_EQ(rest, start);
    EXPECT_EQ(e.g.game().loaded.Boards.FindNumber(1)->Grid, Start())
        << "the set changed while painting";
  }
}

TEST(EditorUndo, TheHistoryLastsThroughASaveThatWentBack) {
  BoardGrid blocked = OpenField();
  // This wall blocks the cell below the exit, so Save is sure to ask and the script has a dialog
  // to go back from.
  blocked[15][1] = CellCode::Wall;
  Editor e(blocked);
  e.w->MouseDown(Centre(7, 7));
  e.w->MouseUp(Centre(7, 7));
  e.h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(dlg::UnplayableBack); }};
  e.w->Press(kSave);
  e.w->KeyDown(Key::Z, kCtrl);
  EXPECT_EQ(EditorBoard(e.g).EditGrid[7][7], CellCode::Empty);
  e.w->KeyDown(Key::Y, kCtrl);
  EXPECT_EQ(EditorBoard(e.g).EditGrid[7][7], CellCode::Wall);
}

// A closed room of 12 cells in the top-left corner: x 1..3, y 1..4.
void WallInTwelveCells(BoardGrid& g) {
  // Column 4 and row 5 close off the corner together with the border at x = 0 and y = 0, leaving 3
  // columns of 4 cells, 12 in all.
  for (int y = 1; y <= 5; ++y) g[4][y] = CellCode::Wall;
  for (int x = 1; x <= 3; ++x) g[x][5] = CellCode::Wall;
}

TEST(EditorCheck, SaveAsksAboutABoardThatBreaksARuleAndMarksTheCellsAtFault) {
  struct Case {
    const char* name;
    std::function<void(BoardGrid&)> change;
    std::string reason;
    // A negative x means that no cell is marked for this reason, and the checks of the mark are
    // skipped.
    GridCell marked;  // one of the cells at fault
    GridCell clear;   // a cell that is not
    bool risky = false;
  };
  // The clear cell is chosen close to the fault where it can be. With a wall at (15, 25) just the
  // four cells from y = 29 up to y = 26 are free of the 7 needed, so the wall is marked and (15,
  // 26) is not. With a wall right across row 12, the cells above it, such as (20, 5), are marked
  // as cut off from the entrance at the bottom.
  const Case cases[] = {
      {"a gap in the border",
       [](BoardGrid& g) { g[30][12] = CellCode::Empty; },
       "The border wall is broken at (30, 12)",
       {30, 12},
       {29, 12},
       true},
      {"a snake code as the only way through a wall across",
       [](BoardGrid& g) {
         // The single gap, at x = 6, holds a Body code. The check counts it as closed, so the
         // reason is the same as for a solid wall.
         for (int x = 1; x <= 29; ++x) g[x][12] = x == 6 ? CellCode::Body : CellCode::Wall;
       },
       "The exit cannot be reached from the entrance",
       {20, 5},
       {20, 20}},
      {"the cell above the entrance walled",
       [](BoardGrid& g) { g[15][29] = CellCode::Wall; },
       "The cell above the entrance, (15, 29), is a wall",
       {15, 29},
       {15, 28}},
      {"the cell below the exit walled",
       [](BoardGrid& g) { g[15][1] = CellCode::Wall; },
       "The cell below the exit, (15, 1), is a wall",
       {15, 1},
       {15, 2}},
      {"a wall close above the entrance",
       [](BoardGrid& g) { g[15][25] = CellCode::Wall; },
       "The snake needs 7 free cells above the entrance",
       {15, 25},
       {15, 26},
       true},
      {"a wall right across",
       [](BoardGrid& g) {
         for (int x = 1; x <= 29; ++x) g[x][12] = CellCode::Wall;
       },
       "The exit cannot be reached from the entrance",
       {20, 5},
       {20, 20}},
      {"a closed room",
       WallInTwelveCells,
       "12 cells where apples can fall cannot be reached",
       {2, 3},
       {5, 3}},
      {"no room to grow",
       [](BoardGrid& g) {
         // Column 15 alone stays empty, from y = 1 to y = 29. That is 29 cells, and the exit can
         // still be reached, so the lack of room is the fault reported.
         for (int x = 1; x < 30; ++x)
           for (int y = 1; y < 30; ++y) g[x][y] = x == 15 ? CellCode::Empty : CellCode::Wall;
       },
       "Only 29 cells are empty: a grown snake needs 60",
       {-1, -1},
       {15, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardGrid grid = OpenField();
    c.change(grid);
    Editor e(grid);
    const auto file = ReadBytes(e.h.File("standard.set"));
    const int repaints = e.h.host.repaints;
    std::string shownReason, shownHeading;
    Rgb markedWhileAsked{}, clearWhileAsked{};
    // Runs inside the press on Save, while the question is up. The colours are read here to show
    // that the marks are already on the board when the player is asked, not drawn afterwards.
    e.h.dialogs.dialogScripts = {[&](FakeDialogHost& d) {
      shownReason = d.controlText[dlg::UnplayableReason];
      shownHeading = d.controlText[dlg::UnplayableHeading];
      if (c.marked.x >= 0) markedWhileAsked = CentreColour(*e.w, c.marked.x, c.marked.y);
      clearWhileAsked = CentreColour(*e.w, c.clear.x, c.clear.y);
      d.Press(dlg::UnplayableBack);
    }};

    e.w->Press(kSave);

    EXPECT_EQ(e.h.dialogs.dialogsRun, std::vector<std::string>{"Dialog_Unplayable"});
    EXPECT_EQ(shownReason, c.reason);
    EXPECT_EQ(shownHeading, c.risky ? "This board can be finished, but it is risky:"
                                    : "This board cannot be finished:");
    if (c.marked.x >= 0) {
      EXPECT_EQ(markedWhileAsked, kRed);
    }
    EXPECT_NE(clearWhileAsked, kRed);
    // Back in the editor, the drawing as it was and nothing stored.
    EXPECT_FALSE(e.w->closed);
    EXPECT_EQ(EditorBoard(e.g).EditGrid, grid);
    // An unchanged count shows that the game window did not redraw for a board that was never
    // stored.
    EXPECT_EQ(e.h.host.repaints, repaints) << "the game window showed a stored board";
    EXPECT_EQ(ReadBytes(e.h.File("standard.set")), file);
    if (c.marked.x >= 0) {
      EXPECT_EQ(CentreColour(*e.w, c.marked.x, c.marked.y), kRed);
      // The mark covers the middle only, so the corner still tells whether the faulty cell is
      // empty, like the gap at (30, 12), or a wall, like (15, 29).
      EXPECT_EQ(CornerColour(*e.w, c.marked.x, c.marked.y),
                grid[c.marked.x][c.marked.y] == CellCode::Empty ? kWhite : kBlack);
    }
  }
}

TEST(EditorCheck, APlayableBoardIsStoredAtOnceWithoutAQuestion) {
  Editor e(OpenField());
  e.w->MouseDown(Centre(7, 7));
  e.w->MouseUp(Centre(7, 7));
  e.w->Press(kSave);
  EXPECT_TRUE(e.h.dialogs.log.empty());
  EXPECT_TRUE(e.w->closed);
  EXPECT_EQ(e.g.game().loaded.Boards.FindNumber(1)->Grid[7][7], CellCode::Wall);
}

// However the question is dismissed, it must count as going back. Storing takes a press on its own
// button, so neither Enter nor Escape can store a faulty board.
TEST(EditorCheck, EveryWayBackKeepsTheDrawingAndTheMarksLastUntilTheNextStroke) {
  struct Way {
    const char* name;
    std::function<void(FakeDialogHost&)> answer;
  };
  const Way ways[] = {
      {"Go Back", [](FakeDialogHost& d) { d.Press(dlg::UnplayableBack); }},
      {"Enter, Go Back being the default", [](FakeDialogHost& d) { d.PressEnter(); }},
      {"Escape, as the close box", [](FakeDialogHost& d) { d.PressEscape(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Editor e(OpenField());
    e.w->MouseDown(Centre(15, 29));
    e.w->MouseUp(Centre(15, 29));
    e.h.dialogs.dialogScripts = {way.answer};
    e.w->Press(kSave);
    EXPECT_FALSE(e.w->closed);
    EXPECT_EQ(e.w->raises, 1) << "the drawing must come back to the front";
    EXPECT_NE(e.g.sets().Editor(), nullptr);
    EXPECT_EQ(EditorBoard(e.g).EditGrid[15][29], CellCode::Wall);
    EXPECT_EQ(e.g.game().loaded.Boards.FindNumber(1)->Grid, OpenField());
    EXPECT_EQ(CentreColour(*e.w, 15, 29), kRed);

    // Saved again, it asks again.
    e.h.dialogs.dialogScripts = {way.answer};
    // Each script answers one question, which is why it is queued again before this press.
    e.w->Press(kSave);
    EXPECT_EQ(e.h.dialogs.dialogsRun.size(), 2u);
    EXPECT_EQ(CentreColour(*e.w, 15, 29), kRed);

    // The next stroke takes the marks away, wherever it is.
    e.w->MouseDown(Centre(3, 3));
    // Black and not white: the wall at (15, 29) is still there, and only its mark has gone.
    EXPECT_EQ(CentreColour(*e.w, 15, 29), kBlack);
    EXPECT_EQ(CentreColour(*e.w, 3, 3), kBlack);
  }
}

TEST(EditorCheck, UndoTakesTheMarksAwayWithTheStroke) {
  Editor e(OpenField());
  e.w->MouseDown(Centre(15, 29));
  e.w->MouseUp(Centre(15, 29));
  e.h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.PressEscape(); }};
  e.w->Press(kSave);
  e.w->KeyDown(Key::Z, kCtrl);
  EXPECT_EQ(CentreColour(*e.w, 15, 29), kWhite);
  // No script is queued for this press. With the wall undone the field is open again, so Save has
  // nothing to ask and closes the editor.
  e.w->Press(kSave);
  EXPECT_TRUE(e.w->closed);
  EXPECT_EQ(e.g.game().loaded.Boards.FindNumber(1)->Grid, OpenField());
}

// Codes from a file that play passes over (here on the snake's first cells and elsewhere)
// are no reason to call a board unfinishable: Save stores it without a question.
TEST(EditorCheck, ABoardWithCodesPlayPassesOverIsStoredWithoutAQuestion) {
  BoardGrid grid = OpenField();
  // These two cells are the first above the entrance, where a wall would make Save ask. Unlike the
  // Body code in the table above, these codes do not count as blocking.
  grid[15][29] = CellCode{7};
  grid[15][28] = CellCode{-5};
  grid[9][9] = CellCode{7};
  grid[20][3] = CellCode{-5};
  Editor e(grid);
  e.w->Press(kSave);
  EXPECT_TRUE(e.h.dialogs.dialogsRun.empty());
  EXPECT_TRUE(e.w->closed);
  // Read back from the file to show that the odd codes are stored as they were, not turned into
  // empty cells or walls.
  EXPECT_EQ(DecodeBoardSet(ReadBytes(e.h.File("standard.set"))).boards.at(0)->Grid, grid);
}

TEST(EditorCheck, StoreAnywayStoresTheBoardAsSaveAlwaysHas) {
  Editor e(OpenField());
  e.w->MouseDown(Centre(15, 29));
  e.w->MouseUp(Centre(15, 29));
  e.h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(dlg::UnplayableStore); }};
  // Counted after the strokes and just before Save, so a rise can only come from the stored board
  // being shown.
  int repaints = e.h.host.repaints;
  e.w->Press(kSave);
  EXPECT_TRUE(e.w->closed);
  EXPECT_EQ(e.g.sets().Editor(), nullptr);
  const Board* board = e.g.game().loaded.Boards.FindNumber(1);
  EXPECT_EQ(board->Grid[15][29], CellCode::Wall);
  EXPECT_EQ(e.g.game().loaded.ShownBoard, board);
  EXPECT_GT(e.h.host.repaints, repaints);
}

TEST(EditorCheck, StoreAnywayDuringSetCreationWritesTheFileAndOpensIt) {
  GameHarness h;
  GameWindow& g = *h.game;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(dlg::GetIntOk); }};
  g.OnCommand(CommandId::CreateBoardSet);
  FakeOwnedWindow& w = *h.host.OwnedWindows("Board").at(0);
  // A wall in the cell below the exit, which makes both presses on Save ask.
  w.MouseDown(Centre(15, 1));
  w.MouseUp(Centre(15, 1));

  // Going back first writes nothing; then stored anyway, the set is made as ever.
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.PressEscape(); },
                             [](FakeDialogHost& d) { d.Press(dlg::UnplayableStore); }};
  w.Press(kSave);
  EXPECT_FALSE(std::filesystem::exists(h.File("mine.Set")));
  // Going back leaves the creation pending. If it were dropped here, the second Save would no
  // longer know that it has a new set to write.
  EXPECT_TRUE(g.sets().Creating().has_value());
  w.Press(kSave);

  DecodedBoards file = DecodeBoardSet(ReadBytes(h.File("mine.Set")));
  ASSERT_EQ(file.boards.size(), 1u);
  EXPECT_EQ(file.boards[0]->Grid[15][1], CellCode::Wall);
  EXPECT_FALSE(g.sets().Creating().has_value());
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  EXPECT_EQ(g.game().loaded.ShownBoard, g.game().loaded.Boards.At(0));
  // As with a playable board, the new set opens by itself and no file dialog appears.
  EXPECT_TRUE(h.dialogs.filePatterns.empty());
}

}  // namespace
}  // namespace wyrm::test
