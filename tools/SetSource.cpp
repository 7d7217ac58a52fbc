// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/SetSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <string_view>

#include "boards/BoardSetFile.h"
#include "boards/BoardText.h"
#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm::tool {
namespace {

// The boards as the game opens the set, each with the place of the record the game took it
// from: the first record of its number.
void OrderAsTheGame(std::span<const std::uint8_t> bytes, SetSource& source) {
  BoardSet set;
  // The same bytes are read a second time through the game's own loader, so order and dropped
  // repeats follow the game and aren't worked out again here.
  LoadBoardSetBytes(bytes, set);
  std::map<std::int16_t, std::size_t> firstRecord;
  // `emplace` leaves an existing key alone, so the first record of a number wins. For records 2,
  // 1, 2 the map holds 2 at index 0 and 1 at index 1.
  for (std::size_t i = 0; i < source.boards.size(); ++i)
    firstRecord.emplace(source.boards[i].board->Number, i);
  std::vector<SourceBoard> ordered;
  for (int i = 0; i < set.Count(); ++i) {
    auto it = firstRecord.find(set.At(i)->Number);
    if (it == firstRecord.end()) continue;
    // The cells come from the game's copy while place and message prefix stay those of the
    // original record. The entry is moved from, which is fine because the whole list is replaced
    // below.
    SourceBoard& record = source.boards[it->second];
    *record.board = *set.At(i);
    ordered.push_back(std::move(record));
  }
  source.boards = std::move(ordered);
}

void ReadSetFile(std::span<const std::uint8_t> bytes, SetView view, SetSource& source) {
  DecodedBoards decoded = DecodeBoardSet(bytes);
  // A cut tail is an error in both views, but the whole boards before it are still listed. For
  // 1931 bytes that is 1 board and 7 bytes.
  if (decoded.ignoredTailBytes != 0)
    source.errors.push_back(Format(
        Tr("%1: length %2 is not a multiple of 1924 (%3 and %4 of a board cut short)"), source.path,
        bytes.size(),
        Format(
            TrPlural("%1 whole board", "%1 whole boards", static_cast<long>(decoded.boards.size())),
            decoded.boards.size()),
        Format(TrPlural("%1 byte", "%1 bytes", static_cast<long>(decoded.ignoredTailBytes)),
               decoded.ignoredTailBytes)));
  int record = 1;
  for (auto& board : decoded.boards) {
    std::string place = Format(Tr("record %1"), record++);
    std::string where = Format(Tr("%1: %2, board %3"), source.path, place, board->Number);
    source.boards.push_back({std::move(board), source.path, place, where});
  }
  // The pointers are gathered only after the list is complete, since growing the vector would
  // leave earlier ones dangling.
  std::vector<const SourceBoard*> all;
  for (const SourceBoard& b : source.boards) all.push_back(&b);
  const bool asTheGame = view == SetView::AsTheGameOpensIt;
  std::vector<std::string>& problems = asTheGame ? source.warnings : source.errors;
  // Has to run before `OrderAsTheGame`, which drops the repeated records and with them what there
  // is to report.
  FindDuplicates(all, problems);
  if (bytes.empty())
    problems.push_back(
        Format(Tr("%1: the set has no boards; the game cannot play it"), source.path));
  if (asTheGame) OrderAsTheGame(bytes, source);
}

void ReadTextFile(std::span<const std::uint8_t> bytes, SetSource& source) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ParsedBoardText parsed = ParseBoardText(text, source.path);
  source.errors = std::move(parsed.errors);
  for (TextBoard& t : parsed.boards) {
    // Built before the board is moved into the list, because it reads the number through that
    // pointer.
    std::string where = Format(Tr("%1:%2: board %3"), source.path, t.line, t.board->Number);
    source.boards.push_back(
        {std::move(t.board), source.path, Format(Tr("line %1"), t.line), where});
  }
}

}  // namespace

bool IsSetFileName(const std::string& path) {
  // Shorter names would make `size() - 4` wrap around. The ending is compared in lower case, so
  // "keep.SET" counts as a set file.
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".set";
}

SetSource ReadSource(FileStore& files, const std::string& path, SetView view) {
  SetSource source;
  source.path = path;
  FileBytes read = files.ReadFile(path, kMaxBoardSetFileSize);
  // Tested ahead of other errors to give the limit in the message. Either failure returns a source
  // with no boards and one error.
  if (read.error.kind == FileError::Kind::TooLarge) {
    // The game refuses the same file, as too large too.
    source.errors.push_back(Format(Tr("%1: the file is too large: %2 bytes, a set of 65,536 "
                                      "boards, is the most a set can hold"),
                                   path, kMaxBoardSetFileSize));
    return source;
  }
  if (read.error) {
    source.errors.push_back(path + ": " + read.error.reason);
    return source;
  }
  if (IsSetFileName(path))
    ReadSetFile(read.bytes, view, source);
  else
    ReadTextFile(read.bytes, source);
  // Only the lower bound needs a test, as a 16-bit number can't exceed 32767. In the game's view
  // repeats are already gone, so such a number is warned of once.
  for (const SourceBoard& b : source.boards)
    // Other numbers load and play, but look like a slip: Add Board never gives one.
    if (b.board->Number < kLowestBoardNumber)
      source.warnings.push_back(Format(Tr("%1: the game itself numbers boards %2..%3"), b.where,
                                       kLowestBoardNumber, kHighestBoardNumber));
  return source;
}

// The order of `boards` decides which one counts as first, and a third copy is again reported
// against the first, not the second. The pointers must stay valid during the call.
void FindDuplicates(const std::vector<const SourceBoard*>& boards,
                    std::vector<std::string>& errors) {
  std::map<std::int16_t, const SourceBoard*> first;
  for (const SourceBoard* b : boards) {
    auto [it, fresh] = first.emplace(b->board->Number, b);
    if (fresh) continue;
    const SourceBoard& earlier = *it->second;
    std::string at = earlier.file == b->file ? earlier.place : earlier.file + " " + earlier.place;
    errors.push_back(Format(Tr("%1: the number is given twice (first at %2); the game keeps only "
                               "the first"),
                            b->where, at));
  }
}

}  // namespace wyrm::tool
