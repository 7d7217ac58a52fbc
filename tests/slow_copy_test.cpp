// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "tests/support/SlowCopy.h"

// Another program copying a set over the game's set where it lies, as cp does (cut to nothing,
// then written in pieces), while the game writes a change: the game merges its change into the
// whole copy or writes nothing, never into the part copied so far.
namespace wyrm::test {
namespace {

using std::chrono::milliseconds;

constexpr int kCopiedBoards = 24;

// Board `number` of the copy: one wall, at a place of its own.
BoardGrid MarkedFor(int number) {
  BoardGrid grid = OpenField();
  grid[1 + number % 29][1 + number / 29] = CellCode::Wall;
  return grid;
}

// Board 2, which the player deletes, is the copy's as the game knows it, so the delete meets
// no change of the other program's to that board.
std::vector<std::uint8_t> TheCopy() {
  BoardSet set;
  for (int n = 1; n <= kCopiedBoards; ++n)
    set.AddBoardToSet(
        std::make_unique<Board>(static_cast<std::int16_t>(n), n == 2 ? OpenField() : MarkedFor(n)));
  return EncodeBoardSet(set);
}

// The board numbers of the set file, each with whether it is the copy's board of that number.
std::map<int, bool> BoardsIn(const std::string& path) {
  std::map<int, bool> boards;
  for (const auto& board : DecodeBoardSet(ReadBytes(path)).boards)
    boards[board->Number] = board->Grid == MarkedFor(board->Number);
  return boards;
}

// The copy's boards, less board 2, which the player deleted, and with board 30 when the
// player stored that too.
std::map<int, bool> CopyAndThePlayers(bool withThirty) {
  std::map<int, bool> boards;
  for (int n = 1; n <= kCopiedBoards; ++n)
    if (n != 2) boards[n] = true;
  if (withThirty) boards[30] = true;
  return boards;
}

void Delete(GameHarness& h, std::int16_t number) {
  ShowBoard(*h.game, number);
  h.game->OnKeyDown(Key::Delete, false);
}

TEST(SlowCopy, TheGameMergesItsChangeIntoTheWholeCopyOrWritesNothingUntilTheCopyIsDone) {
  enum class Then { None, NextChange, Quit };
  struct Case {
    const char* what;
    std::size_t piece;
    milliseconds pause;
    Then then;  // after a copy that outlasts the game's wait
  } cases[] = {
      {"whole records, short pauses", 3 * kBoardRecordSize, milliseconds(300), Then::None},
      {"pieces ending within a record, pauses of a second", 12000, milliseconds(1000), Then::None},
      {"longer than the game waits, then the next change", kBoardRecordSize, milliseconds(300),
       Then::NextChange},
      {"longer than the game waits, then Quit", kBoardRecordSize, milliseconds(300), Then::Quit},
  };
  for (const Case& c : cases) {
    GameHarness h;  // boards 1, 2 and 3
    const std::string set = h.File("standard.set");
    Delete(h, 3);  // a change with no other program about: the game does not wait
    ASSERT_EQ(h.clock.slept, milliseconds(0)) << c.what;
    h.dialogs.messages.clear();

    SlowCopy copy(h.clock);
    copy.Start(set, TheCopy(), c.piece, c.pause);
    Delete(h, 2);

    ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.what;
    const std::string told = h.dialogs.messages[0].text;
    EXPECT_LE(h.clock.slept, milliseconds(5000)) << c.what;
    if (c.then == Then::None) {
      EXPECT_FALSE(copy.Busy()) << c.what;
      EXPECT_EQ(BoardsIn(set), CopyAndThePlayers(false)) << c.what;
      EXPECT_TRUE(told.starts_with("Another program changed")) << c.what << ": " << told;
      continue;
    }
    EXPECT_TRUE(told.starts_with("Cannot save the board set " + set +
                                 ": another program is still writing it"))
        << c.what << ": " << told;
    copy.Finish();
    EXPECT_EQ(DecodeBoardSet(ReadBytes(set)).boards.size(), std::size_t{kCopiedBoards})
        << c.what << ": the game wrote over the copy";
    if (c.then == Then::NextChange) {
      ASSERT_EQ(SceneSets(*h.game).StoreEditedBoard({30, MarkedFor(30)}), BoardStored::Yes)
          << c.what;
      EXPECT_EQ(BoardsIn(set), CopyAndThePlayers(true)) << c.what;
    } else {
      h.Close();
      EXPECT_EQ(BoardsIn(set), CopyAndThePlayers(false)) << c.what;
    }
  }
}

}  // namespace
}  // namespace wyrm::test
