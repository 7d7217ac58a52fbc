// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardText.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

constexpr char kWallChar = '#';
constexpr char kEmptyChar = '.';
constexpr char kOtherChar = '?';  // a value with no character of its own; a "cell" line gives it

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

// Splits off the first whitespace-separated word of `s`.
std::string_view NextWord(std::string_view& s) {
  s = TrimLeft(s);
  std::size_t end = 0;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// A decimal integer, optionally negative, or nothing when `word` is not one. Long runs of
// digits are refused here rather than overflowing; the callers range-check the rest.
std::optional<long> ParseInt(std::string_view word) {
  if (word.empty() || word.size() > 12) return std::nullopt;
  long value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool FitsInt16(long v) {
  return v >= INT16_MIN && v <= INT16_MAX;
}

bool IsFiller(std::string_view line) {
  return line.empty() || line.front() == ';';
}

bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || IsSpace(line[word.size()]));
}

std::string Describe(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte > 32 && byte < 127) return std::string("'") + c + "'";
  constexpr char kHex[] = "0123456789ABCDEF";
  return Format(Tr("byte 0x%1"), std::string{kHex[byte >> 4], kHex[byte & 15]});
}

// The start of a line for a message, with control and other bytes shown as '?' so that a
// binary file read by mistake cannot upset the terminal.
std::string Quoted(std::string_view line) {
  constexpr std::size_t kShown = 24;
  std::string shown;
  for (char c : line.substr(0, kShown)) {
    auto byte = static_cast<unsigned char>(c);
    shown += byte >= 32 && byte < 127 ? c : '?';
  }
  return "\"" + shown + (line.size() > kShown ? "...\"" : "\"");
}

class Parser {
 public:
  Parser(std::string_view text, std::string_view fileName) : file_(fileName) {
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      lines_.push_back(TrimRight(text.substr(0, end)));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }

  ParsedBoardText Run() {
    while (next_ < lines_.size() && !Full()) {
      int lineNo = static_cast<int>(next_) + 1;
      std::string_view line = lines_[next_++];
      if (IsFiller(line)) continue;
      if (!StartsWithWord(line, "board")) {
        // One error for the line, not one more for each row of the board it may head.
        Error(lineNo, "", Format(Tr("expected \"board N\", found %1"), Quoted(line)));
        SkipRows();
        continue;
      }
      std::string_view rest = line.substr(5);
      std::string_view word = NextWord(rest);
      std::optional<long> number = ParseInt(word);
      rest = TrimLeft(rest);
      if (number && !rest.empty() && rest.front() != ';') {
        // A slip such as "board 1 2" must not pass for board 1; a title is a comment.
        Error(lineNo, Format(Tr("board %1"), *number),
              Format(Tr("unexpected %1 after the board number (a title goes after ';')"),
                     Quoted(rest)));
        SkipRows();
      } else if (!number) {
        Error(lineNo, "",
              Format(Tr("expected a board number after \"board\", found %1"), Quoted(word)));
        SkipRows();
      } else if (!FitsInt16(*number)) {
        Error(lineNo, "", Format(Tr("board number %1 is out of range -32768..32767"), word));
        SkipRows();
      } else {
        ParseBoard(static_cast<std::int16_t>(*number), lineNo);
      }
    }
    if (Full() && next_ < lines_.size())
      out_.errors.push_back(Format(Tr("%1: too many errors, stopped reading"), file_));
    return std::move(out_);
  }

 private:
  bool Full() const { return static_cast<int>(out_.errors.size()) >= kMaxTextErrors; }

  void Error(int lineNo, const std::string& board, const std::string& what) {
    if (Full()) return;
    std::string message = std::string(file_) + ":" + std::to_string(lineNo) + ": ";
    if (!board.empty()) message += board + ": ";
    out_.errors.push_back(message + what);
  }

  // After a header that could not be read, its rows are not headers to complain about.
  void SkipRows() {
    while (next_ < lines_.size() && !IsFiller(lines_[next_]) &&
           !StartsWithWord(lines_[next_], "board"))
      ++next_;
  }

  // True when a "cell" line comes next, blank and comment lines before it skipped; the cell
  // lines belong to the board above them.
  bool SkipToCellLine() {
    std::size_t at = next_;
    while (at < lines_.size() && IsFiller(lines_[at])) ++at;
    if (at == lines_.size() || !StartsWithWord(lines_[at], "cell")) return false;
    next_ = at;
    return true;
  }

  void ParseBoard(std::int16_t number, int headerLine) {
    const std::string label = Format(Tr("board %1"), number);
    BoardGrid grid{};
    std::set<std::pair<int, int>> unknown;  // (x, y) of '?' cells still waiting for a value
    bool ok = true;
    auto [seen, fresh] = firstLine_.emplace(number, headerLine);
    if (!fresh) {
      Error(headerLine, label,
            Format(Tr("the number is given twice (first at line %1)"), seen->second));
      ok = false;
    }

    for (int y = 0; y < kGridSize; ++y) {
      if (next_ >= lines_.size() || IsFiller(lines_[next_]) ||
          StartsWithWord(lines_[next_], "board")) {
        Error(static_cast<int>(next_) + (next_ < lines_.size() ? 1 : 0), label,
              Format(Tr("the board ends after %1 rows; it needs 31"), y));
        ok = false;
        break;
      }
      int lineNo = static_cast<int>(next_) + 1;
      std::string_view row = lines_[next_++];
      if (row.size() != static_cast<std::size_t>(kGridSize)) {
        Error(lineNo, label,
              Format(Tr("row %1 has %2 characters; every row has 31"), y, row.size()));
        ok = false;
        continue;
      }
      for (int x = 0; x < kGridSize; ++x) {
        char c = row[static_cast<std::size_t>(x)];
        if (c == kWallChar) {
          grid[x][y] = CellCode::Wall;
        } else if (c == kEmptyChar) {
          grid[x][y] = CellCode::Empty;
        } else if (c >= '0' && c <= '9') {
          grid[x][y] = CellCode{static_cast<std::int16_t>(c - '0')};
        } else if (c == kOtherChar) {
          unknown.insert({x, y});
        } else {
          Error(lineNo, label,
                Format(Tr("unknown character %1 in row %2 at column %3 (use '#', '.', a digit or "
                          "'?')"),
                       Describe(c), y, x));
          ok = false;
          break;
        }
      }
    }

    while (SkipToCellLine()) {
      int lineNo = static_cast<int>(next_) + 1;
      std::string_view rest = lines_[next_++].substr(4);
      std::optional<long> x = ParseInt(NextWord(rest));
      std::optional<long> y = ParseInt(NextWord(rest));
      std::optional<long> value = ParseInt(NextWord(rest));
      if (!x || !y || !value || !TrimLeft(rest).empty()) {
        Error(lineNo, label, Tr("expected \"cell X Y VALUE\""));
        ok = false;
      } else if (*x < 0 || *x >= kGridSize || *y < 0 || *y >= kGridSize) {
        Error(lineNo, label, Format(Tr("cell (%1, %2) is outside the grid 0..30"), *x, *y));
        ok = false;
      } else if (!FitsInt16(*value)) {
        Error(lineNo, label, Format(Tr("cell value %1 is out of range -32768..32767"), *value));
        ok = false;
      } else if (unknown.erase({static_cast<int>(*x), static_cast<int>(*y)}) == 0) {
        Error(lineNo, label,
              Format(Tr("cell (%1, %2) is not a '?' still waiting for its value"), *x, *y));
        ok = false;
      } else {
        grid[*x][*y] = CellCode{static_cast<std::int16_t>(*value)};
      }
    }
    for (auto [x, y] : unknown) {
      Error(
          headerLine, label,
          Format(Tr("cell (%1, %2) is '?' but no \"cell X Y VALUE\" line gives its value"), x, y));
      ok = false;
    }

    if (ok) out_.boards.push_back({std::make_unique<Board>(number, grid), headerLine});
  }

  std::string_view file_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::map<std::int16_t, int> firstLine_;
  ParsedBoardText out_;
};

char CharOf(CellCode code) {
  if (code == CellCode::Empty) return kEmptyChar;
  if (code == CellCode::Wall) return kWallChar;
  const std::int16_t value = CodeValue(code);
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  return kOtherChar;
}

}  // namespace

ParsedBoardText ParseBoardText(std::string_view text, std::string_view fileName) {
  // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Without a single line feed there is at most one line, and no board fits in one line:
  // a file of old Mac line ends (CR alone) would otherwise read as one long comment.
  const char* found = nullptr;
  if (text.empty())
    found = TrNoop("%1: no board found (the file is empty)");
  else if (text.find('\n') == std::string_view::npos)
    found = text.find('\r') != std::string_view::npos
                ? TrNoop(
                      "%1: no board found (its lines end in CR alone, as on old Macs; use LF or "
                      "CR LF line ends)")
                : TrNoop("%1: no board found (the file has no line ends at all)");
  ParsedBoardText parsed;
  if (!found) parsed = Parser(text, fileName).Run();
  if (parsed.boards.empty() && parsed.errors.empty())
    parsed.errors.push_back(Format(Tr(found ? found : TrNoop("%1: no board found")), fileName));
  return parsed;
}

std::string BoardToText(const Board& board) {
  std::string text = "board " + std::to_string(board.Number) + "\n";
  std::string cells;
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) {
      char c = CharOf(board.Grid[x][y]);
      text += c;
      if (c == kOtherChar)
        cells += "cell " + std::to_string(x) + " " + std::to_string(y) + " " +
                 std::to_string(CodeValue(board.Grid[x][y])) + "\n";
    }
    text += '\n';
  }
  return text + cells;
}

}  // namespace wyrm
