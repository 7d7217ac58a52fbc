// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "boards/BoardText.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

// 31 rows of an open field, as the text form writes them.
std::string OpenRows() {
  // Both solid rows and the 29 between them are 31 characters plus a newline, so a row takes 32
  // characters of the string; RowsWith and the substr calls below count on that.
  std::string rows = std::string(31, '#') + "\n";
  for (int y = 1; y < 30; ++y) rows += "#" + std::string(29, '.') + "#\n";
  return rows + std::string(31, '#') + "\n";
}

// The rows with line `row` (0-based) replaced.
std::string RowsWith(int row, const std::string& line) {
  std::string rows = OpenRows();
  // Row 4, for instance, starts at 4 * 32 = 128. The replacement covers the 31 cells but not the
  // newline, so a shorter line makes that row short without joining it to the next.
  std::size_t at = static_cast<std::size_t>(row) * 32;
  return rows.replace(at, 31, line);
}

TEST(BoardText, RoundTripKeepsEveryCellValueAndTheNumber) {
  BoardGrid grid = OpenField();
  // Values such as 10, -1 and the two ends of the 16-bit range do not fit in one digit, so the
  // round trip has to carry them some other way than as a single character in the row.
  const std::int16_t odd[] = {2, 3, 4, 5, 6, 7, 9, -1, 10, -32768, 32767};
  // The cells run from (2, 3) to (12, 13), never with x equal to y, so a writer or reader that
  // swapped the axes would not give the same grid back.
  for (int i = 0; i < 11; ++i) grid[2 + i][3 + i] = CellCode{odd[i]};
  grid[0][7] = CellCode::Empty;  // a gap in the border stays a gap
  Board board(-12, grid);

  std::string text = BoardToText(board);
  ParsedBoardText parsed = ParseBoardText(text, "b.txt");

  // The message after << is evaluated only when the assertion fails, so errors[0] is not touched
  // while the list is empty.
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
  ASSERT_EQ(parsed.boards.size(), 1u);
  EXPECT_EQ(parsed.boards[0].board->Number, -12);
  EXPECT_EQ(parsed.boards[0].board->Grid, grid);
}

TEST(BoardText, RowsAreScreenRowsSoXIsTheColumn) {
  BoardGrid grid = OpenField();
  grid[3][5] = CellCode::Wall;  // column 3, row 5
  std::string text = BoardToText(Board(1, grid));
  EXPECT_EQ(text.substr(0, 8), "board 1\n");
  // The header "board 1" and its newline take 8 characters, and five rows of 32 follow, so row 5
  // starts at 168.
  std::string row5 = text.substr(8 + 5 * 32, 31);
  EXPECT_EQ(row5, "#..#" + std::string(26, '.') + "#");
}

TEST(BoardText, ReadsTitlesCommentsBlankLinesCrLfAndDigitCodes) {
  std::string rows = RowsWith(4, "#1..0" + std::string(25, '.') + "#");
  std::string text = "; the standard boards\r\n\r\nboard 7  ; The Bar  \r\n";
  // Each row gains trailing blanks and a carriage return, which must not count as cells; the
  // second board keeps plain newlines, so one text mixes both line endings.
  for (char c : rows) text += c == '\n' ? std::string("  \r\n") : std::string(1, c);
  text += "\n; next\nboard 8\n" + OpenRows();

  ParsedBoardText parsed = ParseBoardText(text, "b.txt");

  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
  ASSERT_EQ(parsed.boards.size(), 2u);
  EXPECT_EQ(parsed.boards[0].board->Number, 7);
  EXPECT_EQ(parsed.boards[0].line, 3);
  EXPECT_EQ(parsed.boards[0].board->Grid[1][4], CellCode::Wall);
  EXPECT_EQ(parsed.boards[0].board->Grid[4][4], CellCode::Empty);
  EXPECT_EQ(parsed.boards[1].board->Grid, OpenField());
}

TEST(BoardText, ErrorsNameTheFileTheLineAndTheBoard) {
  // Its tail pads the bad rows below to the full 31 characters, so the length check cannot report
  // before the character check does.
  const std::string row = "#" + std::string(29, '.') + "#";
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // the whole first error
  };
  const Case cases[] = {
      {"short row", "board 4\n" + RowsWith(2, "#...#"),
       "f.txt:4: board 4: row 2 has 5 characters; every row has 31"},
      {"unknown character", "board 4\n" + RowsWith(3, "#x" + row.substr(2)),
       "f.txt:5: board 4: unknown character 'x' in row 3 at column 1 (use '#', '.', a digit or "
       "'?')"},
      {"tab inside a row", "board 4\n" + RowsWith(3, "#\t" + row.substr(2)),
       "f.txt:5: board 4: unknown character byte 0x09 in row 3 at column 1 (use '#', '.', a "
       "digit or '?')"},
      {"number too large", "board 32768\n" + OpenRows(),
       "f.txt:1: board number 32768 is out of range -32768..32767"},
      {"no number", "board seven\n" + OpenRows(),
       "f.txt:1: expected a board number after \"board\", found \"seven\""},
      {"board cut short", "board 4\n" + OpenRows().substr(0, 10 * 32) + "\nboard 5\n",
       "f.txt:12: board 4: the board ends after 10 rows; it needs 31"},
      {"file ends inside a board", "board 4\n" + OpenRows().substr(0, 3 * 32),
       "f.txt:4: board 4: the board ends after 3 rows; it needs 31"},
      {"number twice", "board 4\n" + OpenRows() + "board 4\n" + OpenRows(),
       "f.txt:33: board 4: the number is given twice (first at line 1)"},
      {"'?' without its value", "board 4\n" + RowsWith(6, "#?" + row.substr(2)),
       "f.txt:1: board 4: cell (1, 6) is '?' but no \"cell X Y VALUE\" line gives its value"},
      {"value for a cell that is no '?'", "board 4\n" + OpenRows() + "cell 2 2 9\n",
       "f.txt:33: board 4: cell (2, 2) is not a '?' still waiting for its value"},
      {"cell far outside the grid",
       "board 4\n" + RowsWith(2, "#.?" + row.substr(3)) + "cell 4294967298 2 9\n",
       "f.txt:33: board 4: cell (4294967298, 2) is outside the grid 0..30"},
      {"text before the first board", "wall\nboard 4\n" + OpenRows(),
       "f.txt:1: expected \"board N\", found \"wall\""},
  };
  for (const Case& c : cases) {
    ParsedBoardText parsed = ParseBoardText(c.text, "f.txt");
    ASSERT_FALSE(parsed.errors.empty()) << c.name;
    // Just the first error is pinned; a case may give further ones.
    EXPECT_EQ(parsed.errors[0], c.error) << c.name;
  }
}

TEST(BoardText, ABadBoardIsLeftOutAndTheOthersAreStillRead) {
  std::string text = "board 1\n" + RowsWith(9, "#") + "board 2\n" + OpenRows();
  ParsedBoardText parsed = ParseBoardText(text, "f.txt");
  // The short row 9 must count once, with no further errors from the rows after it.
  EXPECT_EQ(parsed.errors.size(), 1u);
  ASSERT_EQ(parsed.boards.size(), 1u);
  EXPECT_EQ(parsed.boards[0].board->Number, 2);
}

TEST(BoardText, ABadHeaderIsOneErrorAndTheBoardsAfterItAreRead) {
  struct Case {
    const char* name;
    std::string header;
    std::string error;
  };
  const Case cases[] = {
      {"not a header", "bord 1", "f.txt:1: expected \"board N\", found \"bord 1\""},
      {"no number", "board one", "f.txt:1: expected a board number after \"board\", found \"one\""},
      {"words after the number", "board 1 2",
       "f.txt:1: board 1: unexpected \"2\" after the board number (a title goes after ';')"},
  };
  for (const Case& c : cases) {
    ParsedBoardText parsed =
        ParseBoardText(c.header + "\n" + OpenRows() + "\nboard 2\n" + OpenRows(), "f.txt");
    // Comparing the whole list also shows that the 31 rows under the bad header add no errors of
    // their own.
    EXPECT_EQ(parsed.errors, std::vector<std::string>{c.error}) << c.name;
    ASSERT_EQ(parsed.boards.size(), 1u) << c.name;
    EXPECT_EQ(parsed.boards[0].board->Number, 2) << c.name;
  }
}

TEST(BoardText, AByteOrderMarkAtTheStartIsPassedOver) {
  // Kept as a string of its own because a hex escape takes in every hex digit after it: written in
  // one literal with "board", the 'b' would become part of the last escape.
  const std::string mark = "\xEF\xBB\xBF";
  for (const std::string& text :
       {mark + "board 3\n" + OpenRows(), mark + "; boards\r\n\r\nboard 3\r\n" + OpenRows()}) {
    ParsedBoardText parsed = ParseBoardText(text, "f.txt");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    ASSERT_EQ(parsed.boards.size(), 1u);
    EXPECT_EQ(parsed.boards[0].board->Number, 3);
    EXPECT_EQ(parsed.boards[0].board->Grid, OpenField());
  }
  // Only at the start: elsewhere it is bytes a row cannot hold.
  ParsedBoardText parsed = ParseBoardText("board 3\n" + mark + OpenRows(), "f.txt");
  EXPECT_TRUE(parsed.boards.empty());
}

TEST(BoardText, ErrorsStopAtTheCapInsteadOfFloodingTheTerminal) {
  std::string text;
  // Each a header of its own: the lines under a bad header are passed over with it.
  for (int i = 0; i < 40; ++i) text += "nonsense\n\n";
  ParsedBoardText parsed = ParseBoardText(text, "f.txt");
  // The extra one is the closing notice. The 40 bad headers must outnumber kMaxTextErrors, so a
  // cap raised beyond that needs a longer text here.
  ASSERT_EQ(parsed.errors.size(), static_cast<std::size_t>(kMaxTextErrors) + 1);
  EXPECT_EQ(parsed.errors.back(), "f.txt: too many errors, stopped reading");
}

}  // namespace
}  // namespace wyrm::test
