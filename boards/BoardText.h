// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"

namespace wyrm {

// The text form of boards, for people and for version control. Each board is a header line
// "board N" (a title may follow after ';'), then 31 rows of 31 characters, row 0 first,
// column 0 leftmost: '#' Wall, '.' Empty, a digit for the codes 0 to 9, '?' for any other
// value, which a line "cell X Y VALUE" after the rows then gives. Blank lines and lines
// starting with ';' may stand between boards; a UTF-8 byte-order mark at the start is passed
// over. Used by wyrmset and the standard set's build.
struct TextBoard {
  std::unique_ptr<Board> board;
  int line = 0;  // the line of its header, counted from 1
};

struct ParsedBoardText {
  std::vector<TextBoard> boards;    // in text order; only boards without errors
  std::vector<std::string> errors;  // each "FILE:LINE: board N: what is wrong"
};

inline constexpr int kMaxTextErrors = 20;

// Reads every board of `text`; `fileName` only names the file in the error messages. A board
// number given twice in one text is an error, and so is a text without a single board.
ParsedBoardText ParseBoardText(std::string_view text, std::string_view fileName);

// The board as text: header, 31 rows and any "cell" lines. ParseBoardText gives it back cell
// for cell, whatever values the grid holds.
std::string BoardToText(const Board& board);

}  // namespace wyrm
