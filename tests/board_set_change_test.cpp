// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "boards/BoardSetChange.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreTable.h"
#include "tests/support/GameHarness.h"

// The player's changes made again to a set or a table that another program wrote.
namespace wyrm::test {
namespace {

// Applies recorded changes to board sets and score tables prepared by hand, and checks the
// outcome. Board changes run in order on a set built here from plain numbers, and score changes on
// a default table with altered entries. The results are read back as number lists, grids and
// scores.
BoardSet SetOf(const std::vector<std::int16_t>& numbers) {
  BoardSet set;
  for (std::int16_t n : numbers) set.AddBoardToSet(std::make_unique<Board>(n, OpenField()));
  return set;
}

std::vector<int> NumbersOf(const BoardSet& set) {
  std::vector<int> numbers;
  for (int i = 0; i < set.Count(); ++i) numbers.push_back(set.At(i)->Number);
  return numbers;
}

TEST(BoardSetChange, ChangesMadeAgainToAnotherSetKeepItsBoardsAndMakeEachChangeOnce) {
  BoardSet set = SetOf({1, 3, 4, 9});
  BoardGrid walled = OpenField();
  walled[5][5] = CellCode::Wall;
  ApplyBoardSetChanges(set, {{BoardSetChange::Kind::Store, 4, walled},
                             {BoardSetChange::Kind::Delete, 3},
                             {BoardSetChange::Kind::Delete, 2},  // gone from this set already
                             {BoardSetChange::Kind::Store, 7, walled}});
  // Storing 4 replaced its grid, deleting the absent 2 did nothing, and 7 landed between 4 and 9
  // because the set stays in number order.
  EXPECT_EQ(NumbersOf(set), (std::vector<int>{1, 4, 7, 9}));
  EXPECT_EQ(set.FindNumber(4)->Grid, walled);
  EXPECT_EQ(set.FindNumber(1)->Grid, OpenField());
}

TEST(BoardSetChange, ABoardGoneFromTheSetIsStoodForByTheNextHigherElseTheLast) {
  BoardSet set = SetOf({1, 4, 9});
  struct Case {
    std::int16_t wanted;
    int found;
  } cases[] = {{4, 4}, {2, 4}, {5, 9}, {10, 9}, {-3, 1}};
  // Wanting 5 finds 9, the next one up; 10 has nothing above it and falls back to the last board,
  // also 9.
  for (const Case& c : cases) EXPECT_EQ(NearestBoard(set, c.wanted)->Number, c.found) << c.wanted;
  BoardSet empty;
  EXPECT_EQ(NearestBoard(empty, 1), nullptr);
}

TEST(ScoreChange, AResetMadeAgainKeepsTheFirstEntryOfTheOtherTableAndAScoreGoesInItsPlace) {
  ScoreTable table = DefaultScoreTable();
  table[1].Score = 700;
  table[2].Score = 300;
  ScoreRecord mine{};
  SetFieldText(mine.Name, "Me");
  mine.Score = 500;
  // 500 belongs between 700 and 300, so the new record takes index 2 and the 300 moves down to
  // index 3.
  ApplyScoreChanges(table, {ScoreChange{ScoreChange::Kind::Enter, 500, mine}});
  EXPECT_EQ(table[2].Score, 500);
  EXPECT_EQ(FieldText(table[2].Name), "Me");
  EXPECT_EQ(table[3].Score, 300);
  ApplyScoreChange(table, {ScoreChange::Kind::Reset});
  EXPECT_EQ(FieldText(table[0].Name), "Vok");
  for (std::size_t k = 1; k < table.size(); ++k) EXPECT_EQ(table[k].Score, 0) << k;
}

}  // namespace
}  // namespace wyrm::test
