// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"
#include "ui/ScoreWindow.h"

// Every change the player confirms reaches its file at that moment, as the shutdown would
// write it, so a kill right after loses nothing. A write that fails is reported then, the
// game goes on with the change in memory, and the shutdown tries again.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSave = 500;
constexpr int kGetIntOk = 101;

Point Centre(int x, int y) {
  return {x * kCell + kCell / 2, y * kCell + kCell / 2};
}

BoardGrid WallAt(int x, int y) {
  BoardGrid grid = OpenField();
  grid[x][y] = CellCode::Wall;
  return grid;
}

// The file a set of these boards makes, written by the tests' own writer.
Bytes SetImage(const TempDir& dir, const std::vector<Board>& boards) {
  std::string path = dir.File("expected.set");
  WriteSetFile(path, boards);
  Bytes bytes = ReadBytes(path);
  fs::remove(path);
  return bytes;
}

Bytes TableImage(const ScoreTable& table) {
  auto bytes = EncodeScoreTable(table);
  return {bytes.begin(), bytes.end()};
}

// The editor's Save after one stroke on (x, y) in the open editor.
void PaintAndSave(GameHarness& h, int x, int y) {
  FakeOwnedWindow& editor = *h.host.OwnedWindows("Board").at(0);
  editor.MouseDown(Centre(x, y));
  editor.MouseUp(Centre(x, y));
  editor.Press(kSave);
}

void TakeTheOfferedNumber(GameHarness& h) {
  h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.Press(kGetIntOk); });
}

// A game over that earns a place in a table where every finished game does.
void LoseAGameAs(GameHarness& h, const std::string& name) {
  GameWindow& g = *h.game;
  h.dialogs.inputAnswers.push_back(name);
  g.OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.TickUntil([&] { return !g.game().round.InGame; }));
}

void EveryScoreBelowZero(GameHarness& h) {
  ScoreTable table = h.game->scores().Table();
  for (ScoreRecord& entry : table) entry.Score = -1;
  GiveScoreTable(*h.game, table);
}

// One kind of confirmed change: the player's commands that make it, the file it concerns,
// and that file's content afterwards, worked out from what the player did.
struct Change {
  const char* what;
  std::string file;
  std::function<void(GameHarness&)> before;   // state set up beforehand, not yet confirmed
  std::function<void(GameHarness&)> confirm;  // the command that confirms the change
  std::function<Bytes(GameHarness&)> expected;
};

std::vector<Change> Changes() {
  return {
      {"the editor's Save of a changed board", "standard.set",
       [](GameHarness& h) { h.game->OnCommand(CommandId::ModifyBoard); },
       [](GameHarness& h) { PaintAndSave(h, 5, 6); },
       [](GameHarness& h) {
         return SetImage(h.home,
                         {Board(1, WallAt(5, 6)), Board(2, OpenField()), Board(3, OpenField())});
       }},
      {"the editor's Save of an added board", "standard.set",
       [](GameHarness& h) {
         TakeTheOfferedNumber(h);
         h.game->OnCommand(CommandId::AddBoard);
       },
       [](GameHarness& h) { PaintAndSave(h, 7, 7); },
       [](GameHarness& h) {
         return SetImage(h.home, {Board(1, OpenField()), Board(2, OpenField()),
                                  Board(3, OpenField()), Board(4, WallAt(7, 7))});
       }},
      {"Delete Board", "standard.set",
       [](GameHarness& h) { h.game->OnCommand(CommandId::NextBoard); },
       [](GameHarness& h) { h.game->OnCommand(CommandId::DeleteBoard); },
       [](GameHarness& h) {
         return SetImage(h.home, {Board(1, OpenField()), Board(3, OpenField())});
       }},
      {"a new set's first board", "mine.Set",
       [](GameHarness& h) {
         h.dialogs.inputAnswers.push_back("mine");
         TakeTheOfferedNumber(h);
         h.game->OnCommand(CommandId::CreateBoardSet);
       },
       [](GameHarness& h) { PaintAndSave(h, 9, 3); },
       [](GameHarness& h) { return SetImage(h.home, {Board(1, WallAt(9, 3))}); }},
      // The board in play holds the snake and an apple; the file gets it as a stop leaves it.
      {"the editor's Save during a game", "standard.set",
       [](GameHarness& h) {
         h.game->OnCommand(CommandId::NextBoard);
         h.game->OnCommand(CommandId::ModifyBoard);
         StartPlaying(h);
         h.Tick(12);
         ASSERT_NE(h.game->game().field.Apples, nullptr);
         ASSERT_NE(h.game->game().field.Head->Ahead, nullptr);
       },
       [](GameHarness& h) { PaintAndSave(h, 4, 20); },
       [](GameHarness& h) {
         return SetImage(h.home,
                         {Board(1, OpenField()), Board(2, WallAt(4, 20)), Board(3, OpenField())});
       }},
      {"a score entered at game over", "topScore.scr", EveryScoreBelowZero,
       [](GameHarness& h) { LoseAGameAs(h, "Zed"); },
       [](GameHarness& h) {
         // The new entry first, the old ones a place down; the entry's own fields are the
         // game-over tests' concern.
         ScoreTable old = DefaultScoreTable();
         for (ScoreRecord& entry : old) entry.Score = -1;
         ScoreTable table{};
         table[0] = h.game->scores().Table()[0];
         EXPECT_EQ(FieldText(table[0].Name), "Zed");
         EXPECT_EQ(table[0].Score, 0);
         std::copy(old.begin(), old.end() - 1, table.begin() + 1);
         return TableImage(table);
       }},
      {"Reset Scores", "topScore.scr",
       [](GameHarness& h) {
         EveryScoreBelowZero(h);
         h.game->OnCommand(CommandId::TopScores);
       },
       [](GameHarness& h) {
         h.dialogs.answers = {Answer::Yes};  // "Clear the top scores?"
         h.host.OwnedWindows("TopScores").at(0)->Press(ScoreWindow::kResetId);
         // The question is the player's confirmation, not a message of the write.
         std::erase_if(h.dialogs.messages, [](const FakeDialogs::Message& m) {
           return m.buttons == MessageButtons::YesNo;
         });
       },
       [](GameHarness&) {
         ScoreTable table = DefaultScoreTable();  // entry 1 stays, the others are cleared
         table[0].Score = -1;
         return TableImage(table);
       }},
  };
}

// What the shutdown writes for the given file, from the game's present state: the file is
// taken away, the set marked as not yet written, and the window closed. The score table is
// written as the shutdown writes one not yet written, by its Save.
Bytes WhatTheShutdownWrites(GameHarness& h, const std::string& file) {
  fs::remove(h.File(file));
  SceneOf(*h.game).loaded.SetUnwritten = true;
  if (file == "topScore.scr") SceneScores(*h.game).Save();
  h.dialogs.answers.push_back(Answer::Cancel);  // a game in progress is not saved
  h.Close();
  return ReadBytes(h.File(file));
}

TEST(WriteThrough, EveryConfirmedChangeIsInItsFileAtOnceAsTheShutdownWouldWriteIt) {
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    GameHarness h;
    change.before(h);
    Bytes untouched = fs::exists(h.File(change.file)) ? ReadBytes(h.File(change.file)) : Bytes{};
    change.confirm(h);

    ASSERT_TRUE(fs::exists(h.File(change.file)));
    Bytes now = ReadBytes(h.File(change.file));
    EXPECT_NE(now, untouched);
    EXPECT_EQ(now, change.expected(h));
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages[0].text;
    EXPECT_EQ(WhatTheShutdownWrites(h, change.file), now);
  }
}

TEST(WriteThrough, AFailedWriteIsReportedThenTheGameGoesOnAndTheShutdownWritesTheChange) {
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    FaultyFileOps ops;
    GameHarness h(GameHarness::DefaultBoards(), true, &ops);
    change.before(h);
    bool existed = fs::exists(h.File(change.file));
    Bytes old = existed ? ReadBytes(h.File(change.file)) : Bytes{};

    // The temporary file cannot be made. Aimed at the change's own file: a game over writes
    // the last game's replay first.
    ops.FailOpenOf(change.file);
    change.confirm(h);
    EXPECT_TRUE(ops.fired);
    ops.Reset();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Error Message");
    EXPECT_NE(h.dialogs.messages[0].text.find(h.File(change.file)), std::string::npos)
        << h.dialogs.messages[0].text;
    EXPECT_EQ(fs::exists(h.File(change.file)), existed);
    if (existed) {
      EXPECT_EQ(ReadBytes(h.File(change.file)), old);
    }

    // A new set whose first board could not be written keeps its editor open for another try.
    if (auto editors = h.host.OwnedWindows("Board"); !editors.empty()) editors[0]->Press(kSave);
    Bytes expected = change.expected(h);
    if (change.file == "mine.Set") {
      EXPECT_EQ(ReadBytes(h.File(change.file)), expected);
      continue;
    }

    // The game goes on: a new game starts and runs.
    GameWindow& g = *h.game;
    if (g.game().round.InGame) {
      h.Tick(5);
    } else {
      g.OnCommand(CommandId::NewGame);
      h.Tick(60);
    }
    EXPECT_TRUE(g.game().round.InGame && h.host.TimerRunning());

    h.dialogs.answers.push_back(Answer::Cancel);
    h.Close();
    EXPECT_EQ(ReadBytes(h.File(change.file)), expected) << "the shutdown did not write it";
    EXPECT_EQ(h.dialogs.messages.back().text, "Save this Game?") << "no second error";
  }
}

// A set or a table that has not changed since it was read or last written is not written
// again, so what another program (wyrmset import, say) put in the file meanwhile stays.
TEST(WriteBack, AFileChangedFromOutsideIsNotOverwrittenByAnUnchangedSetOrTable) {
  struct Case {
    const char* what;
    bool changeFirst;  // a confirmed change, written at once, before the file is replaced
    std::function<void(GameHarness&)> occasion;
  };
  const Case cases[] = {
      {"the switch of sets", false,
       [](GameHarness& h) {
         h.dialogs.fileAnswers.push_back(std::nullopt);  // cancelled: the set is read again
         h.game->OnCommand(CommandId::OpenBoardSet);
       }},
      {"the shutdown", false, [](GameHarness& h) { h.Close(); }},
      {"the shutdown after a written change", true, [](GameHarness& h) { h.Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness h(GameHarness::DefaultBoards(), false);
    WriteBytes(h.File("topScore.scr"), TableImage(DefaultScoreTable()));
    h.Start();
    if (c.changeFirst) {
      h.game->OnCommand(CommandId::NextBoard);
      h.game->OnCommand(CommandId::DeleteBoard);
      h.game->OnCommand(CommandId::TopScores);
      h.dialogs.answers = {Answer::Yes};
      h.host.OwnedWindows("TopScores").at(0)->Press(ScoreWindow::kResetId);
      h.dialogs.messages.clear();  // the question of the Reset, answered
    }
    WriteSetFile(h.File("standard.set"), Numbered({7, 8}));
    Bytes set = ReadBytes(h.File("standard.set"));
    ScoreTable outside{};
    outside[0].Score = 99;
    WriteBytes(h.File("topScore.scr"), TableImage(outside));

    c.occasion(h);
    EXPECT_EQ(ReadBytes(h.File("standard.set")), set);
    EXPECT_EQ(ReadBytes(h.File("topScore.scr")), TableImage(outside));
    EXPECT_TRUE(h.dialogs.messages.empty());
  }
}

}  // namespace
}  // namespace wyrm::test
