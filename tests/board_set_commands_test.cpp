// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/SetName.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"
#include "ui/PanelLines.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// Sends menu commands to a game window whose dialogs, messages and owned windows are fakes, then
// checks the loaded boards, the editor and what the player was told. Answers and dialog scripts
// must be queued on the harness before OnCommand, because the dialogs run inside that call. The
// board editor outlives the command as an owned window, so tests click in it or press its buttons
// afterwards. The shown, start and current boards are pointers into the loaded set and are
// compared by identity with boards looked up by number.
constexpr int kGetIntField = 104;
constexpr int kGetIntOk = 101;
constexpr int kGetIntDown = 102;
constexpr int kGetIntUp = 103;

// Both ends are included, and a `from` above `to` gives an empty list. `to` must stay below 32767,
// since a 16-bit n can never pass that value and the loop would not end.
std::vector<std::int16_t> Range(std::int16_t from, std::int16_t to) {
  std::vector<std::int16_t> numbers;
  for (std::int16_t n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

// Lists the numbers in the order the set holds them, so comparing the result checks the order as
// well as which boards are there.
std::vector<int> Numbers(const BoardSet& set) {
  std::vector<int> numbers;
  for (int i = 0; i < set.Count(); ++i) numbers.push_back(set.At(i)->Number);
  return numbers;
}

// The way a script leaves the number dialog: the OK button, or the Escape or Enter key.
enum class End { Ok, Escape, Enter };

// Drives the number dialog: notes what its field shows at first, presses `presses`, notes
// the field again and ends it.
FakeDialogs::DialogScript NumberDialog(const std::vector<int>& presses, End end,
                                       std::string* first = nullptr, std::string* last = nullptr) {
  // The script runs later, inside OnCommand, when the parameters here are gone, so it captures
  // them by value. For `first` and `last` that copies just the pointers: the strings they point to
  // must live until the command returns.
  return [=](FakeDialogHost& d) {
    EXPECT_EQ(d.dialog.name, "Dialog_GetInt");
    if (first) *first = d.controlText[kGetIntField];
    for (int id : presses) d.Press(id);
    if (last) *last = d.controlText[kGetIntField];
    if (end == End::Ok) d.Press(kGetIntOk);
    if (end == End::Escape) d.PressEscape();
    if (end == End::Enter) d.PressEnter();
  };
}

// Gives null when the set has no board of that number, which the tests use to show that a board is
// absent. Look a board up again after a command rather than keeping a pointer to one that may have
// been deleted.
const Board* Find(GameWindow& g, int number) {
  return g.game().loaded.Boards.FindNumber(static_cast<std::int16_t>(number));
}

// A click on cell (x, y) of an editor in a game window of 640 x 480, whose cells are 14 pixels.
void ClickCell(FakeOwnedWindow& editor, int x, int y) {
  // Adding half a cell aims at the middle of the cell: cell 9 gives 9 * 14 + 7 = 133, well away
  // from the borders at 126 and 140. Press and release share the point, so the click stays within
  // one cell.
  constexpr int kCell = 14;
  editor.MouseDown({x * kCell + kCell / 2, y * kCell + kCell / 2});
  editor.MouseUp({x * kCell + kCell / 2, y * kCell + kCell / 2});
}

// A harness on a set of these boards; with none, a loaded set whose only board was deleted
// (with no set loaded at all there is nothing to add a board to).
std::unique_ptr<GameHarness> LoadedSet(const std::vector<std::int16_t>& numbers) {
  auto h = std::make_unique<GameHarness>(
      Numbered(numbers.empty() ? std::vector<std::int16_t>{5} : numbers));
  if (numbers.empty()) h->game->OnCommand(CommandId::DeleteBoard);
  return h;
}

// --- Add Board

TEST(AddBoard, OffersOnePastTheHighestNumberWithoutEverWrapping) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> boards;
    const char* shown;
  };
  // The offer is the highest number plus one, padded with blanks to three characters, and is never
  // below 1: a lone -3 gives 1, not -2. One past 32767 does not fit in 16 bits, so there the offer
  // drops to a free low number: 1 beside board 5, but 2 when board 1 is taken.
  const Case cases[] = {
      {"an empty set", {}, "  1"},
      {"boards 1 to 3", {1, 2, 3}, "  4"},
      {"highest 100, shown unchanged", {100}, "101"},
      {"highest 255", {255}, "256"},
      {"300 boards", Range(1, 300), "301"},
      {"only negative numbers", {-3}, "  1"},
      {"the highest number there is", {5, 32767}, "  1"},
      {"the highest number and board 1", {1, 32767}, "  2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = LoadedSet(c.boards);
    GameHarness& h = *owner;
    // Drops whatever was said while the set was being prepared, including by the deletion in
    // LoadedSet, so that the check for no messages covers Add Board alone.
    h.dialogs.messages.clear();
    std::string shown;
    h.dialogs.dialogScripts = {NumberDialog({}, End::Escape, &shown)};
    h.game->OnCommand(CommandId::AddBoard);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(h.game->game().loaded.Boards.Count(), static_cast<int>(c.boards.size()));
  }
}

TEST(AddBoard, TheButtonsStepWithinOneToHundredAndOkOpensAFreshBoard) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> boards;
    std::vector<int> presses;
    const char* shown;
    int number;
  };
  // The presses start from the number offered. Board 98 gives 99, so the first Up reaches 100 and
  // the other two change nothing. Board 100 gives 101, already past the range: Up leaves it there,
  // while two Downs go to 100 and then 99. Boards 1 and 3 give 4, and two Downs pass the taken 3
  // to reach 2.
  const Case cases[] = {
      {"up stops at 100", {98}, {kGetIntUp, kGetIntUp, kGetIntUp}, "100", 100},
      {"down stops at 1", {}, {kGetIntDown, kGetIntDown}, "  1", 1},
      {"up leaves 101 alone", {100}, {kGetIntUp}, "101", 101},
      {"down from 101 steps into range", {100}, {kGetIntDown, kGetIntDown}, " 99", 99},
      {"down into a gap", {1, 3}, {kGetIntDown, kGetIntDown}, "  2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = LoadedSet(c.boards);
    GameHarness& h = *owner;
    // An earlier Add, drawn on and cancelled, leaves nothing for the next.
    h.dialogs.dialogScripts = {NumberDialog({}, End::Ok)};
    h.game->OnCommand(CommandId::AddBoard);
    ASSERT_EQ(h.host.OwnedWindows("Board").size(), 1u);
    ClickCell(*h.host.OwnedWindows("Board")[0], 9, 9);
    h.host.OwnedWindows("Board")[0]->Press(BoardEditorWindow::kCancelId);
    std::string shown;
    h.dialogs.dialogScripts = {NumberDialog(c.presses, End::Ok, nullptr, &shown)};
    h.game->OnCommand(CommandId::AddBoard);
    EXPECT_EQ(shown, c.shown);
    // One window means the cancelled editor has left the list. The new one must start from the
    // open field, without the mark made at (9, 9).
    EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
    EXPECT_EQ(EditorBoard(*h.game).EditNumber, c.number);
    EXPECT_EQ(EditorBoard(*h.game).EditGrid, OpenField());
    EXPECT_EQ(Find(*h.game, c.number), nullptr);  // only Save puts it into the set
  }
}

TEST(AddBoard, TheNumberIsSaidOnTheFieldWhereTheKeyboardStartsAndOnEveryButtonAfterEachPress) {
  using Heard = FakeDialogHost::Heard;
  struct Case {
    const char* name;
    std::vector<std::int16_t> boards;
    std::vector<int> presses;
    std::string said;  // after the last press, or as the dialog opens
  };
  // The words depend on the number alone and not on the button pressed: 1 is called the first and
  // 100 the last, even when a press could not move it. 101 lies outside the range and gets
  // neither.
  const Case cases[] = {
      {"opened", {1, 2}, {}, "board 3"},
      {"opened on 1", {}, {}, "board 1, the first"},
      {"down at 1", {}, {kGetIntDown}, "board 1, the first"},
      {"up to 100", {98}, {kGetIntUp}, "board 100, the last"},
      {"up at 100", {98}, {kGetIntUp, kGetIntUp}, "board 100, the last"},
      {"up leaves 101 alone", {100}, {kGetIntUp}, "board 101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = LoadedSet(c.boards);
    std::vector<Heard> heard;
    std::optional<int> focused;
    owner->dialogs.dialogScripts = {[&](FakeDialogHost& d) {
      // Read before the presses, so that it is the control on which the dialog opened.
      focused = d.focused;
      for (int id : c.presses) {
        // Clearing before each press leaves just what the last press caused. With no presses
        // nothing is cleared, and the words spoken on opening remain.
        d.heard.clear();
        d.Press(id);
      }
      // Copied before Escape, so that nothing said while the dialog closes can get into the
      // comparison.
      heard = d.heard;
      d.PressEscape();
    }};
    owner->game->OnCommand(CommandId::AddBoard);
    EXPECT_EQ(focused, kGetIntField);
    // The whole list is compared, so a control left out, one too many or a different order fails
    // as well as a wrong text.
    const std::vector<Heard> said = {
        {kGetIntField, c.said}, {kGetIntDown, c.said}, {kGetIntOk, c.said}, {kGetIntUp, c.said}};
    EXPECT_EQ(heard, said);
  }
}

TEST(AddBoard, EscapeAbandonsItAndEnterTakesTheNumberShownAsOkDoes) {
  // Board 1 is free and 2 is taken: after Escape, neither is asked for.
  GameHarness h(Numbered({2, 3}));
  h.dialogs.dialogScripts = {NumberDialog({kGetIntDown, kGetIntDown}, End::Escape)};
  h.game->OnCommand(CommandId::AddBoard);
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
  EXPECT_TRUE(h.dialogs.messages.empty());
  // No editor exists at all, which says more than the empty window list above.
  EXPECT_EQ(h.game->sets().Editor(), nullptr);

  // Each way of ending gets two new harnesses, so a message or an editor from one run cannot count
  // towards the next. One run ends on the taken 2 and the other on the free 5.
  for (End end : {End::Ok, End::Enter}) {
    GameHarness taken(Numbered({2, 3}));
    taken.dialogs.dialogScripts = {NumberDialog({kGetIntDown, kGetIntDown}, end)};  // 4 to 2
    taken.game->OnCommand(CommandId::AddBoard);
    ASSERT_EQ(taken.dialogs.messages.size(), 1u);
    EXPECT_EQ(taken.dialogs.messages[0].text, "That board number is already taken");

    GameHarness free(Numbered({2, 3}));
    free.dialogs.dialogScripts = {NumberDialog({kGetIntUp}, end)};  // 4 to 5
    free.game->OnCommand(CommandId::AddBoard);
    EXPECT_EQ(free.host.OwnedWindows("Board").size(), 1u);
    EXPECT_EQ(EditorBoard(*free.game).EditNumber, 5);
  }
}

TEST(AddBoard, ATakenNumberIsRefusedWithItsMessageAndNoEditor) {
  GameHarness h;
  // The harness starts with boards 1, 2 and 3, as the last check of this test shows, so the offer
  // is 4 and one Down reaches a taken number.
  h.dialogs.dialogScripts = {NumberDialog({kGetIntDown}, End::Ok)};  // 4 down to 3
  h.game->OnCommand(CommandId::AddBoard);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "That board number is already taken");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
  // The log keeps sounds and messages in one sequence; its last two entries show that the beep
  // came just before the message.
  EXPECT_EQ(h.dialogs.log.back(), "message:That board number is already taken");
  EXPECT_EQ(h.dialogs.log[h.dialogs.log.size() - 2], "beep");
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
  EXPECT_EQ(Numbers(h.game->game().loaded.Boards), (std::vector<int>{1, 2, 3}));
}

TEST(BoardEditing, AnotherAddOrModifyBringsTheOpenEditorForward) {
  GameHarness h;
  h.dialogs.dialogScripts = {NumberDialog({}, End::Ok)};
  h.game->OnCommand(CommandId::AddBoard);
  ASSERT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board")[0];
  ClickCell(editor, 5, 5);  // the open editor's drawing

  // Both commands must stop at the open editor. Add Board runs no second number dialog, so the
  // count stays at one, and Modify Board does not replace the drawing with the shown board. Each
  // raises the window once, which makes two.
  h.game->OnCommand(CommandId::AddBoard);
  h.game->OnCommand(CommandId::ModifyBoard);
  EXPECT_EQ(h.dialogs.dialogsRun.size(), 1u);
  EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  EXPECT_EQ(editor.raises, 2);
  EXPECT_EQ(EditorBoard(*h.game).EditNumber, 4);
  EXPECT_EQ(EditorBoard(*h.game).EditGrid[5][5], CellCode::Wall);
}

// --- Delete, Modify, Next and Prev

TEST(DeleteBoard, ShowsTheSuccessorOrTheFirstAndRefusesBoardOne) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> boards;
    int shown;
    int shownAfter;  // 0: none
    bool refused;
  };
  // What is refused is number 1, not the lowest position: in the set {2, 5}, board 2 can go.
  // Deleting the last board wraps the view round to the first, and deleting the only one leaves
  // nothing to show.
  const Case cases[] = {
      {"a middle board", {1, 2, 3}, 2, 3, false},
      {"the last board", {1, 2, 3}, 3, 1, false},
      {"board 1", {1, 2, 3}, 1, 1, true},
      {"board 1 alone", {1}, 1, 1, true},
      {"the lowest of a set without 1", {2, 5}, 2, 5, false},
      {"the only board of a set without 1", {2}, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h(Numbered(c.boards));
    GameWindow& g = *h.game;
    // The start and current board are the one deleted: they must not be left on it.
    SceneOf(g).loaded.ShownBoard = SceneOf(g).loaded.StartBoard = SceneOf(g).loaded.CurrentBoard =
        SceneBoard(g, c.shown);
    int repaints = h.host.repaints;

    g.OnCommand(CommandId::DeleteBoard);

    // Looked up after the deletion. A 0 becomes null, so the one comparison below also covers a
    // set that has been emptied.
    const Board* after = c.shownAfter ? Find(g, c.shownAfter) : nullptr;
    EXPECT_EQ(g.game().loaded.ShownBoard, after);
    if (c.refused) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].text, "Cannot the first board");
      EXPECT_EQ(h.dialogs.messages[0].caption, "Wyrmpath Error Message");
      EXPECT_EQ(h.dialogs.log.front(), "beep");
      EXPECT_EQ(g.game().loaded.Boards.Count(), static_cast<int>(c.boards.size()));
      EXPECT_EQ(h.host.repaints, repaints);
    } else {
      EXPECT_TRUE(h.dialogs.messages.empty());
      EXPECT_EQ(Find(g, c.shown), nullptr);
      // The start and current boards go to the first board left, while the shown board goes to the
      // successor. Deleting 2 from {1, 2, 3} therefore shows 3 but starts on 1. In an emptied set
      // both must be null.
      const Board* first =
          g.game().loaded.Boards.Count() > 0 ? g.game().loaded.Boards.At(0) : nullptr;
      EXPECT_EQ(g.game().loaded.StartBoard, first);
      EXPECT_EQ(g.game().loaded.CurrentBoard, first);
      EXPECT_GT(h.host.repaints, repaints);
    }
  }
}

TEST(DeleteBoard, LeavesAStartBoardThatIsNotShownWhereItWas) {
  GameHarness h;
  GameWindow& g = *h.game;
  // Start and current are on 3 while 2 is shown and deleted, so they must stay on 3 instead of
  // going back to the first board. The view reaches 3 too, but as the successor of 2.
  SceneOf(g).loaded.StartBoard = SceneOf(g).loaded.CurrentBoard = SceneBoard(g, 3);
  ShowBoard(g, 2);
  g.OnCommand(CommandId::DeleteBoard);
  EXPECT_EQ(g.game().loaded.StartBoard, Find(g, 3));
  EXPECT_EQ(g.game().loaded.CurrentBoard, Find(g, 3));
  EXPECT_EQ(g.game().loaded.ShownBoard, Find(g, 3));
}

// Every board of a set without board 1 deleted, then one added: New Game starts on it.
TEST(DeleteBoard, ABoardAddedAfterEveryOtherWasDeletedIsTheStartAndCurrentBoard) {
  GameHarness h(Numbered({2, 3}));
  GameWindow& g = *h.game;
  // The first deletion takes one board and shows the other, which the second then takes. Neither
  // is board 1, so neither is refused.
  g.OnCommand(CommandId::DeleteBoard);
  g.OnCommand(CommandId::DeleteBoard);
  ASSERT_EQ(g.game().loaded.Boards.Count(), 0);
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(kGetIntOk); }};
  g.OnCommand(CommandId::AddBoard);
  h.host.OwnedWindows("Board").at(0)->Press(500);  // Save the open field
  ASSERT_EQ(g.game().loaded.Boards.Count(), 1);
  const Board* added = g.game().loaded.Boards.At(0);
  EXPECT_EQ(g.game().loaded.ShownBoard, added);
  EXPECT_EQ(g.game().loaded.StartBoard, added);
  EXPECT_EQ(g.game().loaded.CurrentBoard, added);

  g.OnCommand(CommandId::NewGame);
  // The text after << is evaluated only if the check fails, that is, when there is a message, so
  // messages[0] is not touched on an empty list.
  EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages[0].text;
  EXPECT_TRUE(g.game().round.InGame);
  EXPECT_EQ(g.game().loaded.CurrentBoard, added);
}

TEST(BoardCommands, WithNoBoardShownDoNothing) {
  GameHarness h(std::vector<Board>{});  // no set
  int repaints = h.host.repaints;
  // Both counts are taken after the harness has started, so a repaint or message from starting
  // without a set does not matter; the commands must add none.
  std::size_t messages = h.dialogs.messages.size();
  for (CommandId id :
       {CommandId::DeleteBoard, CommandId::ModifyBoard, CommandId::NextBoard, CommandId::PrevBoard})
    h.game->OnCommand(id);
  EXPECT_EQ(h.host.repaints, repaints);
  EXPECT_EQ(h.dialogs.messages.size(), messages);
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
}

TEST(ModifyBoard, EditsACopyOfTheShownBoard) {
  GameHarness h;
  GameWindow& g = *h.game;
  ShowBoard(g, 2);
  // The wall sets this grid apart from an open field, so the comparison below proves that the
  // editor took over the board's contents.
  SceneBoard(g, 2)->Grid[7][7] = CellCode::Wall;
  g.OnCommand(CommandId::ModifyBoard);
  EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  EXPECT_EQ(EditorBoard(g).EditNumber, 2);
  EXPECT_EQ(EditorBoard(g).EditGrid, g.game().loaded.ShownBoard->Grid);
  // Drawing changes the editor's grid and must leave the board in the set as it was; a shared grid
  // would show the wall in both.
  ClickCell(*h.host.OwnedWindows("Board")[0], 8, 8);
  EXPECT_EQ(EditorBoard(g).EditGrid[8][8], CellCode::Wall);
  EXPECT_EQ(g.game().loaded.ShownBoard->Grid[8][8], CellCode::Empty);
}

TEST(BrowseBoards, NextAndPrevWrapRoundMovingOnlyTheShownBoardAndRepaint) {
  struct Case {
    std::vector<std::int16_t> boards;
    int shown;
    CommandId command;
    int shownAfter;
  };
  // Next from the last board goes to the first, and Prev from the first to the last. A board alone
  // in its set is its own neighbour both ways, and even then the window is repainted exactly once.
  const Case cases[] = {
      {{1, 2, 3}, 2, CommandId::NextBoard, 3}, {{1, 2, 3}, 3, CommandId::NextBoard, 1},
      {{1, 2, 3}, 2, CommandId::PrevBoard, 1}, {{1, 2, 3}, 1, CommandId::PrevBoard, 3},
      {{4}, 4, CommandId::NextBoard, 4},       {{4}, 4, CommandId::PrevBoard, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.shown << " by " << c.command);
    GameHarness h(Numbered(c.boards));
    GameWindow& g = *h.game;
    const Board* start = g.game().loaded.StartBoard;
    ShowBoard(g, c.shown);
    int repaints = h.host.repaints;
    g.OnCommand(c.command);
    EXPECT_EQ(g.game().loaded.ShownBoard, Find(g, c.shownAfter));
    EXPECT_EQ(g.game().loaded.StartBoard, start);
    EXPECT_EQ(g.game().loaded.CurrentBoard, start);
    EXPECT_EQ(h.host.repaints, repaints + 1);
  }
}

// --- Create New Board Set

TEST(CreateBoardSet, WritesTheOldSetBackAndStartsTheNamedSetOnItsFirstBoard) {
  GameHarness h;
  GameWindow& g = *h.game;
  SceneBoard(g, 2)->Grid[3][3] = CellCode::Wall;
  // Not yet in the file, as after a write that failed: the next write-back takes it there.
  SceneOf(g).loaded.SetUnwritten = true;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {NumberDialog({}, End::Ok)};

  g.OnCommand(CommandId::CreateBoardSet);

  ASSERT_EQ(h.dialogs.inputs.size(), 1u);
  EXPECT_EQ(h.dialogs.inputs[0].title, "Data Entry");
  EXPECT_EQ(h.dialogs.inputs[0].prompt, "Enter name of new set:");
  EXPECT_EQ(h.dialogs.inputs[0].initial, " ");
  EXPECT_EQ(h.dialogs.inputs[0].maxLength, 8);
  // The offset adds up to 2118; its 3 * 62 and 3 * 2 follow the two indexes of Grid[3][3], so this
  // is the wall placed above. Using at() makes a file that is too short fail the test instead of
  // reading past its end.
  EXPECT_EQ(ReadBytes(h.File("standard.set")).at(1924 + 2 + 3 * 62 + 3 * 2),
            CodeValue(CellCode::Wall));
  EXPECT_EQ(g.game().loaded.SetPath, h.File("mine.Set"));
  EXPECT_FALSE(fs::exists(h.File("mine.Set")));  // written by the first Save
  // The new set has no boards and nothing to show, yet it counts as loaded. That is why the board
  // commands checked below stay enabled.
  EXPECT_EQ(g.game().loaded.Boards.Count(), 0);
  EXPECT_EQ(g.game().loaded.ShownBoard, nullptr);
  EXPECT_EQ(g.game().loaded.StartBoard, nullptr);
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  EXPECT_TRUE(g.sets().Creating().has_value());
  for (CommandId id : {CommandId::SetUpGame, CommandId::AddBoard, CommandId::DeleteBoard,
                       CommandId::ModifyBoard, CommandId::NextBoard, CommandId::PrevBoard})
    EXPECT_TRUE(h.host.IsCommandEnabled(id)) << id;
  EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  // The number dialog offered 1, as it does for any set without boards, and OK took it.
  EXPECT_EQ(EditorBoard(g).EditNumber, 1);

  // The next creation offers the name typed last.
  h.dialogs.fileAnswers = {h.File("standard.set")};
  // Cancelling the first board of a new set brings up the file dialog during the press, so the
  // answer above has to be queued beforehand.
  h.host.OwnedWindows("Board")[0]->Press(501);
  // No value stands for a cancelled name dialog. That is enough here, since the text it opened
  // with is recorded all the same.
  h.dialogs.inputAnswers = {std::nullopt};
  g.OnCommand(CommandId::CreateBoardSet);
  ASSERT_EQ(h.dialogs.inputs.size(), 2u);
  EXPECT_EQ(h.dialogs.inputs[1].initial, "mine");
}

// Given up in the editor and then in the file dialog, the window is painted once the
// closing steps are done: not left naming the set that was let go, beside no board.
TEST(CreateBoardSet, GivenUpInTheEditorAndTheFileDialogTheWindowShowsWhatIsLoaded) {
  GameHarness h;
  GameWindow& g = *h.game;
  h.dialogs.inputAnswers = {"mine"};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(kGetIntOk); }};
  g.OnCommand(CommandId::CreateBoardSet);
  // -1 marks that the hook has not run. The check after the press relies on it to tell a missing
  // file dialog from one that opened before any repaint.
  int repaintsAtTheDialog = -1;
  h.dialogs.whileModal = [&] { repaintsAtTheDialog = h.host.repaints; };
  h.dialogs.fileAnswers = {std::nullopt};
  h.host.OwnedWindows("Board").at(0)->Press(501);  // Cancel
  // The hook refers to locals of this test, one of which is destroyed before the harness, so it is
  // taken off as soon as the press is over.
  h.dialogs.whileModal = nullptr;

  ASSERT_GE(repaintsAtTheDialog, 0) << "no file dialog";
  EXPECT_GT(h.host.repaints, repaintsAtTheDialog);
  EXPECT_FALSE(g.game().loaded.SetLoaded);
  const std::string shownName = h.host.surface.TextAt(
      {g.screen().layout().PanelLeft, kSetNameRow * g.screen().layout().CellSize});
  // Agreement with the path alone would also hold if both still named the old set; the next check
  // rules that out.
  EXPECT_EQ(shownName, SetNameOfPath(g.game().loaded.SetPath));
  EXPECT_NE(shownName, "standard");
}

TEST(CreateBoardSet, GivingUpBeforeTheEditorKeepsTheLoadedSet) {
  struct Case {
    const char* name;
    std::optional<std::string> typed;
    std::optional<Answer> replaceAnswer;  // none: no question expected
    bool numberDialog;
    const char* message;  // the refusal's caption, or nothing
  };
  // The cases follow the steps of the command: the name dialog, the check of the name, the
  // question about an existing file and the number dialog. Cancelling is silent, whereas an empty
  // name is refused with a message. The single blank is what the field holds at first, so it
  // stands for OK pressed without typing.
  const Case cases[] = {
      {"the name dialog cancelled", std::nullopt, std::nullopt, false, nullptr},
      {"an empty name", "", std::nullopt, false, "WyrmPath Error Message"},
      {"the untouched blank", " ", std::nullopt, false, "WyrmPath Error Message"},
      {"a dot", "a.b", std::nullopt, false, "WyrmPath Error Message"},
      {"a slash", "../x", std::nullopt, false, "WyrmPath Error Message"},
      {"a space", "a b", std::nullopt, false, "WyrmPath Error Message"},
      {"an existing file kept", "old", Answer::Cancel, false, nullptr},
      {"the number dialog closed", "fresh", std::nullopt, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    GameWindow& g = *h.game;
    WriteSetFile(h.File("old.Set"), Numbered({9}));
    const auto oldFile = ReadBytes(h.File("old.Set"));
    // Showing 2 while the start board stays 1 lets the checks below tell the two apart; a set
    // loaded anew could not pass by chance with both on its first board.
    ShowBoard(g, 2);
    h.dialogs.inputAnswers = {c.typed};
    if (c.replaceAnswer) h.dialogs.answers = {*c.replaceAnswer};
    if (c.numberDialog) h.dialogs.dialogScripts = {NumberDialog({}, End::Escape)};

    g.OnCommand(CommandId::CreateBoardSet);

    EXPECT_EQ(Numbers(g.game().loaded.Boards), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
    EXPECT_EQ(g.game().loaded.ShownBoard, Find(g, 2));
    EXPECT_EQ(g.game().loaded.StartBoard, Find(g, 1));
    EXPECT_TRUE(g.game().loaded.SetLoaded);
    EXPECT_FALSE(g.sets().Creating().has_value());
    EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::SetUpGame));
    EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
    EXPECT_EQ(ReadBytes(h.File("old.Set")), oldFile);
    // The number dialog comes last, so giving up at any earlier step must leave it unopened.
    EXPECT_EQ(h.dialogs.dialogsRun.size(), c.numberDialog ? 1u : 0u);
    if (c.replaceAnswer) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].buttons, MessageButtons::LosingOkCancel);
      EXPECT_NE(h.dialogs.messages[0].text.find(h.File("old.Set")), std::string::npos);
    } else if (c.message) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].caption, c.message);
      // Reading c.typed needs a value, and each case that expects a message has one. A new case
      // with a message must supply a name too.
      EXPECT_NE(h.dialogs.messages[0].text.find('"' + *c.typed + '"'), std::string::npos);
      EXPECT_EQ(h.dialogs.log.at(h.dialogs.log.size() - 2), "beep");
    } else {
      EXPECT_TRUE(h.dialogs.messages.empty());
    }
  }
}

TEST(CreateBoardSet, AnExistingFileIsReplacedOnlyWhenThePlayerAgrees) {
  GameHarness h;
  WriteSetFile(h.File("old.Set"), Numbered({9}));
  const auto oldFile = ReadBytes(h.File("old.Set"));
  h.dialogs.inputAnswers = {"old"};
  h.dialogs.answers = {Answer::Ok};
  h.dialogs.dialogScripts = {NumberDialog({}, End::Ok)};
  h.game->OnCommand(CommandId::CreateBoardSet);
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("old.Set"));
  EXPECT_TRUE(h.game->sets().Creating().has_value());
  // Replacing a file is a question and not a refusal, so its caption differs from the error
  // caption used for bad names.
  EXPECT_EQ(h.dialogs.messages.at(0).caption, "WyrmPath Message");
  // Nothing is written until the first board is saved.
  EXPECT_EQ(ReadBytes(h.File("old.Set")), oldFile);
}

TEST(CreateBoardSet, WhileAnEditorIsOpenBringsItForwardAndAsksNothing) {
  GameHarness h;
  h.game->OnCommand(CommandId::ModifyBoard);
  // The open editor is dealt with before the name is asked for: no input dialog runs, no creation
  // begins and the three boards stay loaded. Opening the editor does not count as a raise, so the
  // total is one.
  h.game->OnCommand(CommandId::CreateBoardSet);
  EXPECT_TRUE(h.dialogs.inputs.empty());
  ASSERT_EQ(h.host.OwnedWindows("Board").size(), 1u);
  EXPECT_EQ(h.host.OwnedWindows("Board")[0]->raises, 1);
  EXPECT_FALSE(h.game->sets().Creating().has_value());
  EXPECT_EQ(h.game->game().loaded.Boards.Count(), 3);
}

}  // namespace
}  // namespace wyrm::test
