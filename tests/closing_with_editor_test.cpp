// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "boards/BoardSetFile.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"

// The game window closing at the player's request (Quit, the close box) with a drawing in the
// editor: the player is asked whether to store it, throw it away or go back to the game. An
// end the player did not ask for (a signal, the session's end) stores nothing unconfirmed.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

CellCode StoredCell(GameHarness& h, const std::string& file, std::int16_t number, int x, int y) {
  for (auto& board : DecodeBoardSet(ReadBytes(h.File(file))).boards)
    if (board->Number == number) return board->Grid[x][y];
  return CellCode{-1};
}

enum class Close { ByQuit, ByCloseBox, Unasked };

TEST(ClosingWithTheEditor, TheAnswerDecidesWhatBecomesOfTheDrawing) {
  struct Case {
    const char* what;
    Close close;
    std::optional<Answer> answer;  // to "Store the board being edited ...?"
    bool closes;
    bool stored;
  };
  const Case cases[] = {
      {"Quit, Go Back", Close::ByQuit, Answer::Cancel, false, false},
      {"Quit, Throw Away", Close::ByQuit, Answer::No, true, false},
      {"Quit, Store", Close::ByQuit, Answer::Yes, true, true},
      {"close box, Go Back", Close::ByCloseBox, Answer::Cancel, false, false},
      {"close box, Throw Away", Close::ByCloseBox, Answer::No, true, false},
      {"close box, Store", Close::ByCloseBox, Answer::Yes, true, true},
      {"a signal", Close::Unasked, std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness h;
    GameWindow& g = *h.game;
    // A game runs on board 1 while board 2 is being drawn.
    g.OnCommand(CommandId::NextBoard);
    g.OnCommand(CommandId::ModifyBoard);
    FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
    editor.MouseDown({7 * g.screen().layout().CellSize + 1, 7 * g.screen().layout().CellSize + 1});
    editor.MouseUp({7 * g.screen().layout().CellSize + 1, 7 * g.screen().layout().CellSize + 1});
    SceneOf(g).ChooseStart(1, g.game().StartLevel);
    g.OnCommand(CommandId::NewGame);
    h.Tick(40);
    ASSERT_TRUE(h.host.TimerRunning());
    bool runningWhileAsked = true;
    h.dialogs.whileModal = [&] {
      if (h.dialogs.messages.empty()) runningWhileAsked = h.host.TimerRunning();
    };
    if (c.answer) h.dialogs.answers = {*c.answer};
    h.dialogs.answers.push_back(Answer::Cancel);  // "Save this Game?": no

    if (c.close == Close::ByQuit) g.OnCommand(CommandId::Quit);
    if (c.close == Close::ByCloseBox) h.Close();
    if (c.close == Close::Unasked) h.host.EndUnasked();

    if (c.close == Close::Unasked) {
      EXPECT_TRUE(h.dialogs.messages.empty() ||
                  h.dialogs.messages[0].text.find("board being edited") == std::string::npos);
    } else {
      ASSERT_FALSE(h.dialogs.messages.empty());
      EXPECT_EQ(h.dialogs.messages[0].text, "Store the board being edited before WyrmPath closes?");
      EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Message");
      EXPECT_EQ(h.dialogs.messages[0].buttons, MessageButtons::SaveDiscardCancel);
      EXPECT_FALSE(runningWhileAsked) << "the game ran on behind the question";
    }
    EXPECT_EQ(h.host.closed, c.closes);
    EXPECT_EQ(StoredCell(h, "standard.set", 2, 7, 7), c.stored ? CellCode::Wall : CellCode::Empty);
    if (!c.closes) {
      // Back in the game as it was: the editor and its drawing, the game running on.
      EXPECT_EQ(h.host.OwnedWindows("Board").size(), 1u);
      EXPECT_EQ(EditorBoard(g).EditGrid[7][7], CellCode::Wall);
      EXPECT_TRUE(g.game().round.InGame);
      EXPECT_TRUE(h.host.TimerRunning());
    }
  }
}

// Stored at the close, the first board of a set being created makes the set; thrown away, or
// at an end nobody asked for, the set is not made and no other is asked for.
TEST(ClosingWithTheEditor, DuringSetCreationStoreMakesTheSetAndNothingElseDoes) {
  for (std::optional<Answer> answer :
       {std::optional(Answer::Yes), std::optional(Answer::No), std::optional<Answer>()}) {
    SCOPED_TRACE(!answer ? "a signal" : answer == Answer::Yes ? "Store" : "Throw Away");
    GameHarness h;
    GameWindow& g = *h.game;
    h.dialogs.inputAnswers = {"mine"};
    h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
    g.OnCommand(CommandId::CreateBoardSet);
    ASSERT_TRUE(g.sets().Creating().has_value());
    if (answer) {
      h.dialogs.answers = {*answer};
      h.Close();
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].text,
                "Store the board being edited before WyrmPath closes? Without it the new "
                "board set is not made.");
    } else {
      h.host.EndUnasked();
      EXPECT_TRUE(h.dialogs.messages.empty());
    }
    EXPECT_TRUE(h.host.closed);
    EXPECT_TRUE(h.dialogs.filePatterns.empty());
    EXPECT_EQ(fs::exists(h.File("mine.Set")), answer == Answer::Yes);
    if (answer == Answer::Yes) {
      EXPECT_EQ(DecodeBoardSet(ReadBytes(h.File("mine.Set"))).boards.size(), 1u);
    }
  }
}

// A new set's first write failed (whichever step of it), and the drawing is then thrown away
// at the close or left at an end nobody asked for: the new set's file is not made at exit.
TEST(ClosingWithTheEditor, ANewSetWhoseFirstWriteFailedIsNotMadeAtTheEnd) {
  for (std::optional<Answer> answer : {std::optional(Answer::No), std::optional<Answer>()}) {
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE(std::string(answer ? "Throw Away" : "a signal") + ", failing step " +
                   std::to_string(step));
      FaultyFileOps ops;
      GameHarness h(GameHarness::DefaultBoards(), true, &ops);
      h.dialogs.inputAnswers = {"mine"};
      h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(101); }};
      h.game->OnCommand(CommandId::CreateBoardSet);
      ops.FailAt(step);
      h.host.OwnedWindows("Board").at(0)->Press(BoardEditorWindow::kSaveId);
      ASSERT_NE(h.game->sets().Editor(), nullptr) << "the write went through";
      ops.Reset();
      if (answer) {
        h.dialogs.answers = {*answer};
        h.Close();
      } else {
        h.host.EndUnasked();
      }
      EXPECT_TRUE(h.host.closed);
      EXPECT_FALSE(fs::exists(h.File("mine.Set")));
    }
  }
}

// Store on the very board in play: the game stops first (with its own question), so the
// drawing can go into the set.
TEST(ClosingWithTheEditor, StoringTheBoardInPlayStopsTheGameFirst) {
  GameHarness h;
  GameWindow& g = *h.game;
  g.OnCommand(CommandId::ModifyBoard);
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  editor.MouseDown({7 * g.screen().layout().CellSize + 1, 7 * g.screen().layout().CellSize + 1});
  editor.MouseUp({7 * g.screen().layout().CellSize + 1, 7 * g.screen().layout().CellSize + 1});
  g.OnCommand(CommandId::NewGame);
  h.Tick(40);
  h.dialogs.answers = {Answer::Yes, Answer::Cancel};
  g.OnCommand(CommandId::Quit);
  ASSERT_EQ(h.dialogs.messages.size(), 2u);
  EXPECT_EQ(h.dialogs.messages[1].text, "Save this Game?");
  EXPECT_TRUE(h.host.closed);
  EXPECT_EQ(StoredCell(h, "standard.set", 1, 7, 7), CellCode::Wall);
}

// Without an editor, closing asks nothing of the kind.
TEST(ClosingWithTheEditor, WithNoEditorOpenTheWindowClosesAsEver) {
  GameHarness h;
  h.Close();
  EXPECT_TRUE(h.host.closed);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

}  // namespace
}  // namespace wyrm::test
