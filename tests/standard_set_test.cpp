// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "boards/BoardSetFile.h"
#include "boards/Playability.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

// The set the build made from resources/boards, the one the game ships.
DecodedBoards ShippedSet() {
  return DecodeBoardSet(ReadBytes(WYRM_STANDARD_SET));
}

TEST(StandardSet, HoldsAtLeastTwentyBoardsNumberedOneUpwardInOrder) {
  DecodedBoards set = ShippedSet();
  EXPECT_EQ(set.ignoredTailBytes, 0u);
  ASSERT_GE(set.boards.size(), 20u);
  for (std::size_t i = 0; i < set.boards.size(); ++i)
    EXPECT_EQ(set.boards[i]->Number, static_cast<int>(i) + 1);
}

// Playable by the rules the editor and wyrmset apply, not risky, and without a one-wide dead
// end where an apple would cost the player a life.
TEST(StandardSet, EveryBoardIsPlayableWithoutDeadEnds) {
  for (const auto& board : ShippedSet().boards) {
    PlayVerdict v = CheckPlayable(board->Grid);
    EXPECT_TRUE(v.playable) << "board " << board->Number << ": " << v.reason;
    EXPECT_FALSE(v.risky) << "board " << board->Number << ": " << v.reason;
    EXPECT_EQ(v.deadEnds, 0) << "board " << board->Number;
  }
}

TEST(StandardSet, NoTwoBoardsAreTheSame) {
  DecodedBoards set = ShippedSet();
  for (std::size_t i = 0; i < set.boards.size(); ++i)
    for (std::size_t j = i + 1; j < set.boards.size(); ++j)
      EXPECT_NE(set.boards[i]->Grid, set.boards[j]->Grid)
          << "boards " << set.boards[i]->Number << " and " << set.boards[j]->Number;
}

}  // namespace
}  // namespace wyrm::test
