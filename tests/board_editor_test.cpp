// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Drives the board editor through a fake host: a command opens it as an owned window, the tests
// press, drag and release on its cells, and then Save or Cancel ends it. Painting changes the
// editor's own copy of the grid, and only a Save that goes through carries it into the loaded set.
// Answers to dialogs are queued before the action that asks, because the question is put and
// answered inside that call. The fixture opens board 2; tests that need another start build a
// harness of their own.
constexpr int kCell = 14;  // the game window's cell size at 640 x 480
constexpr int kSave = 500;
constexpr int kCancel = 501;

// The middle of cell (x, y) in the editor's client area.
Point Centre(int x, int y) {
  // Cell (5, 5) covers pixels 70 to 83 each way, so its middle is (77, 77).
  return {x * kCell + kCell / 2, y * kCell + kCell / 2};
}

Rgb CellColour(const FakeOwnedWindow& w, int x, int y) {
  Point p = Centre(x, y);
  return w.surface.Pixel(p.x, p.y);
}

// Board 2 carries walls at (5, 5) and in rows 10 and 11 (open at x = 29), and a cell of
// another code at (6, 6), the one thing that keeps it from being playable.
std::vector<Board> Boards() {
  // Index 1 holds the board numbered 2. The grid is indexed [x][y], column first, here and in
  // every check below.
  std::vector<Board> boards = GameHarness::DefaultBoards();
  BoardGrid& grid = boards[1].Grid;
  grid[5][5] = CellCode::Wall;
  grid[6][6] = CellCode::Apple;
  // The gap at x = 29 keeps the two halves of the field joined, so these walls alone do not make
  // Save ask.
  for (int x = 1; x <= 28; ++x) grid[x][10] = grid[x][11] = CellCode::Wall;
  return boards;
}

// The editor opened by Modify Board on board 2.
struct EditorTest : ::testing::Test {
  EditorTest() : h(Boards()) {
    ShowBoard(g, 2);
    g.OnCommand(CommandId::ModifyBoard);
    auto open = h.host.OwnedWindows("Board");
    // EXPECT and not ASSERT: a fatal assertion returns from the function in a way a constructor
    // does not allow. A missing window is recorded here and leaves the pointer null.
    EXPECT_EQ(open.size(), 1u);
    editor = open.empty() ? nullptr : open[0];
  }
  // The number must be one the loaded set holds, since the pointer found is dereferenced at once.
  const Board& Numbered(int n) {
    return *g.game().loaded.Boards.FindNumber(static_cast<std::int16_t>(n));
  }
  // Walls up the apple, so that Save stores without asking.
  void MakePlayable() {
    // A press on a cell that is neither wall nor empty makes it a wall. The release ends the drag,
    // so a later move paints nothing by accident.
    editor->MouseDown(Centre(6, 6));
    editor->MouseUp(Centre(6, 6));
  }
  // Must stay declared before g, whose initialiser reads h.game; members are built in the order
  // they are declared.
  GameHarness h;
  GameWindow& g = *h.game;
  FakeOwnedWindow* editor = nullptr;
};

// The sizes follow from the grid: 31 cells of 14 pixels make 434, the buttons start at that
// height, and each takes half the width, 217.
TEST_F(EditorTest, OpensAsAFixedWindowSizedByTheCellsWithSaveAndCancelUnderTheGrid) {
  const OwnedWindowLook& look = editor->look;
  EXPECT_EQ(look.objectName, "BoardEditorWindow");
  EXPECT_EQ(look.caption, "Board");
  EXPECT_EQ(look.position, (Point{10, 10}));
  EXPECT_EQ(look.outerWidth, 434);
  EXPECT_EQ(look.outerHeight, 475);
  EXPECT_EQ(look.background, Background(SystemColor::Window));
  EXPECT_FALSE(look.closeBox);
  ASSERT_EQ(look.buttons.size(), 2u);
  EXPECT_EQ(look.buttons[0].id, kSave);
  EXPECT_EQ(look.buttons[0].text, "Save");
  EXPECT_EQ(look.buttons[0].rect, (Rect{0, 434, 217, 20}));
  EXPECT_TRUE(look.buttons[0].isDefault);
  EXPECT_EQ(look.buttons[1].id, kCancel);
  EXPECT_EQ(look.buttons[1].text, "Cancel");
  EXPECT_EQ(look.buttons[1].rect, (Rect{217, 434, 217, 20}));
  EXPECT_FALSE(look.buttons[1].isDefault);
  EXPECT_NE(g.sets().Editor(), nullptr);
}

TEST_F(EditorTest, PaintFillsEveryCellThatIsNotEmptyBlack) {
  EXPECT_TRUE(editor->surface.IsFilled({0, 0, 434, kCell}, kBlack));  // the top border
  EXPECT_TRUE(editor->surface.IsFilled({5 * kCell, 5 * kCell, kCell, kCell}, kBlack));
  // The apple is painted just as a wall is: the editor's picture tells only empty cells from the
  // others.
  EXPECT_TRUE(editor->surface.IsFilled({6 * kCell, 6 * kCell, kCell, kCell}, kBlack));
  EXPECT_TRUE(editor->surface.IsFilled({7 * kCell, 7 * kCell, kCell, kCell}, kFakeWindowColor));
  EXPECT_TRUE(editor->surface.IsFilled({0, 434, 434, 21}, kFakeWindowColor));  // the button row
}

// A press on an interior cell picks the value for the whole drag, Empty on a wall and Wall on
// anything else, and each move then paints that value. A press on the border or below the grid
// starts a drag without picking one, so it goes on with the value of the last interior press, or
// with Empty when there was none.
TEST(BoardEditor, PressMoveAndReleasePaintOnlyInteriorCellsAsTheyShould) {
  struct Action {
    enum Kind { Down, Move, Up } kind;
    Point at;
  };
  struct Expect {
    int x;
    int y;
    CellCode code;
  };
  using A = Action;
  // The point (101, 440) lies under the grid, which ends at pixel 433: 440 / 14 gives row 31, and
  // the last row is 30.
  const Point buttonRow{7 * kCell + 3, 440};
  struct Case {
    const char* name;
    std::vector<Action> actions;
    std::vector<Expect> cells;
  };
  // Take the later border press: (7, 7) was empty, so its press picks Wall. The press at (30, 3)
  // leaves both that border cell and the value alone, and the move to (8, 8) paints a wall. Had
  // the border press come first, the drag would have erased instead.
  const Case cases[] = {
      {"a press on a wall erases it", {{A::Down, Centre(5, 5)}}, {{5, 5, CellCode::Empty}}},
      {"a press on an empty cell walls it", {{A::Down, Centre(7, 7)}}, {{7, 7, CellCode::Wall}}},
      {"a press on another code walls it", {{A::Down, Centre(6, 6)}}, {{6, 6, CellCode::Wall}}},
      {"a press on the border paints nothing, then drags with Empty",
       {{A::Down, Centre(0, 5)}, {A::Move, Centre(5, 5)}, {A::Move, Centre(7, 7)}},
       {{0, 5, CellCode::Wall}, {5, 5, CellCode::Empty}, {7, 7, CellCode::Empty}}},
      {"a press below the grid starts the drag too",
       {{A::Down, buttonRow}, {A::Move, Centre(5, 5)}},
       {{7, 30, CellCode::Wall}, {5, 5, CellCode::Empty}}},
      {"a drag skips the border and paints again inside",
       {{A::Down, Centre(5, 5)},
        {A::Move, Centre(1, 10)},
        {A::Move, Centre(0, 10)},
        {A::Move, {-4, 11 * kCell + 3}},
        {A::Move, Centre(0, 11)},
        {A::Move, Centre(1, 11)}},
       {{1, 10, CellCode::Empty},
        {0, 10, CellCode::Wall},
        {0, 11, CellCode::Wall},
        {1, 11, CellCode::Empty},
        {2, 10, CellCode::Wall}}},
      {"the last interior press sets the value of a later border press",
       {{A::Down, Centre(7, 7)},
        {A::Up, Centre(7, 7)},
        {A::Down, Centre(30, 3)},
        {A::Move, Centre(8, 8)}},
       {{7, 7, CellCode::Wall}, {8, 8, CellCode::Wall}}},
      {"moves off the grid paint nothing",
       {{A::Down, Centre(7, 7)}, {A::Move, buttonRow}, {A::Move, {7 * kCell, 31 * kCell}}},
       {{7, 7, CellCode::Wall}, {7, 30, CellCode::Wall}, {7, 29, CellCode::Empty}}},
      {"a release outside is unseen: the drag goes on until one inside",
       {{A::Down, Centre(7, 7)},
        {A::Move, Centre(8, 7)},
        {A::Move, Centre(9, 7)},
        {A::Up, Centre(20, 20)},
        {A::Move, Centre(10, 7)}},
       {{8, 7, CellCode::Wall},
        {9, 7, CellCode::Wall},
        {10, 7, CellCode::Empty},
        {20, 20, CellCode::Empty}}},
      {"moves without a press paint nothing", {{A::Move, Centre(7, 7)}}, {{7, 7, CellCode::Empty}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, because the picked value outlives a release and would leak from
    // one case into the next.
    GameHarness h(Boards());
    ShowBoard(*h.game, 2);
    h.game->OnCommand(CommandId::ModifyBoard);
    FakeOwnedWindow& w = *h.host.OwnedWindows("Board").at(0);
    for (const Action& a : c.actions) {
      if (a.kind == A::Down) w.MouseDown(a.at);
      if (a.kind == A::Move) w.MouseMove(a.at);
      if (a.kind == A::Up) w.MouseUp(a.at);
    }
    for (const Expect& e : c.cells) {
      EXPECT_EQ(EditorBoard(*h.game).EditGrid[e.x][e.y], e.code) << e.x << "," << e.y;
      // The colour is checked beside the grid, so that a cell changed without being repainted, or
      // painted without being changed, fails as well.
      EXPECT_EQ(CellColour(w, e.x, e.y), e.code == CellCode::Empty ? kWhite : kBlack)
          << e.x << "," << e.y;
    }
    // Only the working copy changes while painting.
    EXPECT_EQ(h.game->game().loaded.Boards.FindNumber(2)->Grid, Boards()[1].Grid);
  }
}

TEST_F(EditorTest, EveryMoveOfADragPaintsEvenWithinOneCell) {
  editor->MouseDown(Centre(7, 7));
  // Read after the press, whose own fill must not count. The second move goes to pixel (99, 99),
  // still inside cell (7, 7), and two more fills are expected.
  int fills = editor->surface.fills;
  editor->MouseMove(Centre(7, 7));
  editor->MouseMove({7 * kCell + 1, 7 * kCell + 1});
  EXPECT_EQ(editor->surface.fills, fills + 2);
}

// Save writes into the Board object already in the set and does not put a new one in its place.
// The start, current and shown boards are plain pointers to it, so a replacement would leave them
// dangling.
TEST_F(EditorTest, SavingAnExistingNumberReplacesItsCellsForEveryReferenceToIt) {
  Board* board2 = SceneBoard(g, 2);
  SceneOf(g).loaded.StartBoard = SceneOf(g).loaded.CurrentBoard = board2;
  MakePlayable();
  editor->MouseDown(Centre(7, 7));
  int repaints = h.host.repaints;
  editor->Press(kSave);
  EXPECT_EQ(g.game().loaded.Boards.Count(), 3);
  EXPECT_EQ(&Numbered(2), board2);
  EXPECT_EQ(board2->Grid[7][7], CellCode::Wall);
  // This wall was on the board before and was not touched: Save stores the whole grid, not just
  // the painted cells.
  EXPECT_EQ(board2->Grid[5][5], CellCode::Wall);
  EXPECT_EQ(g.game().loaded.ShownBoard, board2);
  EXPECT_GT(h.host.repaints, repaints);
  EXPECT_TRUE(editor->closed);
  EXPECT_EQ(g.sets().Editor(), nullptr);
  EXPECT_TRUE(h.dialogs.log.empty());
}

TEST(BoardEditor, SavingANewNumberAddsTheBoardAndShowsIt) {
  GameHarness h;
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};  // take the offered 4
  // The number dialog runs inside this call, so the editor is already open when it returns.
  h.game->OnCommand(CommandId::AddBoard);
  FakeOwnedWindow& w = *h.host.OwnedWindows("Board").at(0);
  w.MouseDown(Centre(3, 4));
  w.Press(kSave);
  const Board* added = h.game->game().loaded.Boards.FindNumber(4);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Grid[3][4], CellCode::Wall);
  EXPECT_EQ(added->Grid[0][0], CellCode::Wall);
  EXPECT_EQ(h.game->game().loaded.ShownBoard, added);
  // Adding a board changes which one is shown but not the one a game starts on.
  EXPECT_EQ(h.game->game().loaded.StartBoard, h.game->game().loaded.Boards.FindNumber(1));
}

// Create New Board Set named "mine", its first board numbered 1: the editor it opens.
FakeOwnedWindow& StartNewSet(GameHarness& h) {
  // Two questions come in turn, the set's name and then the number of its first board; both
  // answers have to be waiting before the command runs.
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
  h.game->OnCommand(CommandId::CreateBoardSet);
  return *h.host.OwnedWindows("Board").at(0);
}

TEST(BoardEditor, SaveWhileCreatingASetWritesItsFileAndOpensItQuietly) {
  GameHarness h;
  GameWindow& g = *h.game;
  FakeOwnedWindow& w = StartNewSet(h);
  w.MouseDown(Centre(7, 7));
  w.Press(kSave);

  DecodedBoards file = DecodeBoardSet(ReadBytes(h.File("mine.Set")));
  ASSERT_EQ(file.boards.size(), 1u);
  EXPECT_EQ(file.boards[0]->Number, 1);
  // A new board starts as the open field, so the file must hold exactly that plus the one painted
  // cell.
  BoardGrid expected = OpenField();
  expected[7][7] = CellCode::Wall;
  EXPECT_EQ(file.boards[0]->Grid, expected);
  // The set just written is opened by its known path, without the file dialog.
  EXPECT_TRUE(h.dialogs.filePatterns.empty());
  EXPECT_FALSE(g.sets().Creating().has_value());
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  ASSERT_EQ(g.game().loaded.Boards.Count(), 1);
  EXPECT_EQ(g.game().loaded.StartBoard, g.game().loaded.Boards.At(0));
  EXPECT_EQ(g.game().loaded.CurrentBoard, g.game().loaded.Boards.At(0));
  EXPECT_EQ(g.game().loaded.ShownBoard, g.game().loaded.Boards.At(0));
  for (CommandId id : {CommandId::SetUpGame, CommandId::AddBoard, CommandId::DeleteBoard,
                       CommandId::ModifyBoard, CommandId::NextBoard, CommandId::PrevBoard})
    EXPECT_TRUE(h.host.IsCommandEnabled(id)) << id;

  // Opening a set afterwards asks again.
  h.dialogs.fileAnswers = {std::nullopt};
  // An empty answer is a cancelled file dialog: the question is put once and mine.Set stays loaded
  // with its one board.
  g.OnCommand(CommandId::OpenBoardSet);
  EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.set"});
  EXPECT_EQ(g.game().loaded.SetPath, h.File("mine.Set"));
  EXPECT_EQ(g.game().loaded.Boards.Count(), 1);
}

TEST(BoardEditor, QuittingWhileANewSetIsDrawnAsksForNoSetAsTheEditorGoes) {
  GameHarness h;
  GameWindow& g = *h.game;
  StartNewSet(h);
  // A pending creation is what makes a closing editor ask for a set to open, as Cancel does
  // further down. Without it the checks below would pass for the wrong reason.
  ASSERT_TRUE(g.sets().Creating().has_value());

  h.dialogs.answers = {Answer::No};  // the board being edited: throw it away
  g.OnCommand(CommandId::Quit);

  EXPECT_TRUE(h.host.closed);
  // Closed and gone: the game lets go of a closed window.
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
  // The editor's going would otherwise ask for a set to go on with, after the end.
  EXPECT_TRUE(h.dialogs.filePatterns.empty());
  EXPECT_FALSE(g.sets().Creating().has_value());
}

TEST_F(EditorTest, CancelBeepsAndLeavesTheSetAndItsFileUnchanged) {
  const auto file = ReadBytes(h.File("standard.set"));
  const Board* shown = g.game().loaded.ShownBoard;
  editor->MouseDown(Centre(7, 7));
  editor->Press(kCancel);
  // The beep is the whole log, so Cancel drops a painted cell without asking about it.
  EXPECT_EQ(h.dialogs.log, std::vector<std::string>{"beep"});
  EXPECT_EQ(Numbered(2).Grid, Boards()[1].Grid);
  EXPECT_EQ(g.game().loaded.ShownBoard, shown);
  EXPECT_TRUE(editor->closed);
  EXPECT_EQ(g.sets().Editor(), nullptr);
  EXPECT_EQ(ReadBytes(h.File("standard.set")), file);
}

TEST(BoardEditor, CancelWhileCreatingASetAsksWhichSetToOpen) {
  GameHarness h;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
  h.game->OnCommand(CommandId::CreateBoardSet);
  h.dialogs.fileAnswers = {h.File("standard.set")};
  // The file answer is queued only now because the question comes from Cancel, not from the
  // command that began the set.
  h.host.OwnedWindows("Board").at(0)->Press(kCancel);
  EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.set"});
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
  EXPECT_FALSE(h.game->sets().Creating().has_value());
  // The new set's file is first written by Save, so a cancelled creation leaves none behind.
  EXPECT_FALSE(std::filesystem::exists(h.File("mine.Set")));
}

// Save runs inside the editor's own button handler, and destroying the window there would pull the
// object from under the running code. The game therefore forgets the editor at once but keeps the
// object until a later message.
TEST_F(EditorTest, TheEditorIsDestroyedOnlyAfterItsOwnHandlerHasReturned) {
  MakePlayable();
  editor->Press(kSave);
  EXPECT_EQ(g.sets().Editor(), nullptr);
  // Still alive behind the closed window; the next message lets it go.
  EXPECT_EQ(h.host.owned.size(), 1u);
  g.OnCommand(CommandId::NextBoard);
  EXPECT_TRUE(h.host.owned.empty());
  // And the next Modify makes a new one.
  g.OnCommand(CommandId::ModifyBoard);
  EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
}

TEST_F(EditorTest, SaveOfTheBoardInPlayIsRefusedAndKeepsTheDrawing) {
  // Starting on board 2 makes the board in play the same one the editor has open.
  SceneOf(g).loaded.ShownBoard = SceneOf(g).loaded.StartBoard = SceneBoard(g, 2);
  g.OnCommand(CommandId::NewGame);
  h.Tick(60);
  ASSERT_TRUE(g.game().round.InGame);
  // Copied after the ticks and compared before any more of them, so a difference could only come
  // from the painting or from Save.
  const BoardGrid playfield = Numbered(2).Grid;
  // With the apple gone the board passes the check, so the one message expected below is the
  // refusal.
  MakePlayable();
  editor->MouseDown(Centre(20, 20));

  editor->Press(kSave);

  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  EXPECT_FALSE(editor->closed);
  EXPECT_EQ(EditorBoard(g).EditGrid[20][20], CellCode::Wall);
  EXPECT_EQ(Numbered(2).Grid, playfield);
  EXPECT_TRUE(GameInvariantsHold(g));
  // Play goes on after the refusal, to show that the round was not disturbed by it.
  h.Tick(20);
  EXPECT_TRUE(GameInvariantsHold(g));
}

TEST_F(EditorTest, SaveOfAnotherBoardDuringAGameKeepsTheBoardInPlayShown) {
  SceneOf(g).loaded.StartBoard = SceneBoard(g, 1);
  g.OnCommand(CommandId::NewGame);
  h.Tick(60);
  ASSERT_TRUE(g.game().round.InGame);
  MakePlayable();
  editor->MouseDown(Centre(20, 20));
  editor->Press(kSave);
  EXPECT_TRUE(editor->closed);
  EXPECT_EQ(Numbered(2).Grid[20][20], CellCode::Wall);
  // Outside a game the saved board becomes the shown one. During a game the window has to stay on
  // the board being played, even though board 2 was stored.
  EXPECT_EQ(g.game().loaded.ShownBoard, &Numbered(1));
  EXPECT_EQ(g.game().loaded.CurrentBoard, &Numbered(1));
  EXPECT_TRUE(GameInvariantsHold(g));
}

TEST(BoardEditor, ClosingTheGameWindowDuringCreationReopensNothing) {
  GameHarness h;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
  h.game->OnCommand(CommandId::CreateBoardSet);
  ASSERT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  h.host.EndUnasked();  // as at a signal: nothing asked, the drawing not stored
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
  EXPECT_TRUE(h.dialogs.filePatterns.empty());
  EXPECT_FALSE(h.game->sets().Creating().has_value());
  // No set is loaded in place of the unfinished one, so the game ends with no boards at all.
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 0);
}

}  // namespace
}  // namespace wyrm::test
