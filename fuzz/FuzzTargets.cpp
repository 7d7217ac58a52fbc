// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "boards/FileNames.h"
#include "boards/SetName.h"
#include "game/ReplayFile.h"
#include "scores/SavedGame.h"
#include "scores/ScoreRecord.h"

namespace wyrm::fuzz {
namespace {

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

using Bytes = std::span<const std::uint8_t>;

// A record's Number straight from the bytes, independent of the codec under test.
std::int16_t RawNumber(Bytes record) {
  return static_cast<std::int16_t>(record[0] | (record[1] << 8));
}

bool SameBytes(Bytes a, Bytes b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

// A set file is cut into whole 1924-byte records (a short tail is ignored and counted); each
// record decodes to a board that encodes back to exactly that record. Loaded into a set in
// file order and written back, the file becomes: for each distinct Number, in ascending
// signed order, the first record of that Number in the input, byte for byte. That output is
// a fixed point: reading and writing it again changes nothing.
int BoardSetReader(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  DecodedBoards decoded = DecodeBoardSet(input);
  const std::size_t whole = size / kBoardRecordSize;
  FUZZ_CHECK(decoded.boards.size() == whole);
  FUZZ_CHECK(decoded.ignoredTailBytes == size % kBoardRecordSize);

  std::vector<std::uint8_t> record(kBoardRecordSize);
  for (std::size_t r = 0; r < whole; ++r) {
    EncodeBoard(*decoded.boards[r], std::span<std::uint8_t, kBoardRecordSize>(record));
    FUZZ_CHECK(SameBytes(record, input.subspan(r * kBoardRecordSize, kBoardRecordSize)));
  }

  // Loading adds all records in one go; that must be the same as adding them one by one,
  // also onto a set that holds boards already (the first byte chooses how many).
  BoardSet set;
  set.AddBoardsToSet(std::move(decoded.boards));
  std::vector<std::uint8_t> written = EncodeBoardSet(set);
  {
    DecodedBoards copy = DecodeBoardSet(input);
    std::size_t before = size > 0 ? std::min<std::size_t>(data[0] % 8, whole) : 0;
    BoardSet oneByOne, split;
    for (auto& board : copy.boards) oneByOne.AddBoardToSet(std::make_unique<Board>(*board));
    for (std::size_t r = 0; r < before; ++r) split.AddBoardToSet(std::move(copy.boards[r]));
    copy.boards.erase(copy.boards.begin(), copy.boards.begin() + static_cast<long>(before));
    split.AddBoardsToSet(std::move(copy.boards));
    FUZZ_CHECK(EncodeBoardSet(oneByOne) == written);
    FUZZ_CHECK(EncodeBoardSet(split) == written);
  }

  std::vector<std::size_t> order(whole);
  std::iota(order.begin(), order.end(), 0);
  auto numberOf = [&](std::size_t r) {
    return RawNumber(input.subspan(r * kBoardRecordSize, kBoardRecordSize));
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return numberOf(a) < numberOf(b); });
  std::vector<std::uint8_t> expected;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && numberOf(order[i]) == numberOf(order[i - 1])) continue;
    auto from = input.subspan(order[i] * kBoardRecordSize, kBoardRecordSize);
    expected.insert(expected.end(), from.begin(), from.end());
  }
  FUZZ_CHECK(written == expected);

  DecodedBoards again = DecodeBoardSet(written);
  FUZZ_CHECK(again.ignoredTailBytes == 0);
  BoardSet second;
  second.AddBoardsToSet(std::move(again.boards));
  FUZZ_CHECK(EncodeBoardSet(second) == written);
  return 0;
}

// Fewer than 530 bytes are no table; otherwise the first 530 bytes decode to a table that
// encodes back to exactly those bytes, whatever they hold, and the bytes after them are
// ignored. A name read from a field without a NUL stays within its 9 bytes. As a score file
// any input is a table: its whole entries as they are, the rest zero bytes.
int ScoreTableReader(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  auto file = EncodeScoreTable(DecodeScoreFile(input));
  const std::size_t whole = std::min(size / kScoreRecordSize * kScoreRecordSize, kScoreTableSize);
  FUZZ_CHECK(SameBytes(std::span(file).first(whole), input.first(whole)));
  FUZZ_CHECK(std::all_of(file.begin() + static_cast<std::ptrdiff_t>(whole), file.end(),
                         [](std::uint8_t byte) { return byte == 0; }));
  std::optional<ScoreTable> table = DecodeScoreTable(input);
  FUZZ_CHECK(table.has_value() == (size >= kScoreTableSize));
  if (!table) return 0;
  auto written = EncodeScoreTable(*table);
  FUZZ_CHECK(SameBytes(written, input.first(kScoreTableSize)));
  for (const ScoreRecord& entry : *table) {
    std::string name = FieldText(entry.Name);
    FUZZ_CHECK(name.size() <= kNameBytes);
    FUZZ_CHECK(name.find('\0') == std::string::npos);
  }
  return 0;
}

// Fewer than 53 bytes are no saved game; otherwise the first 53 bytes decode to a saved game
// that encodes back to exactly them. Setting a name field from any text keeps at most 8 bytes
// of it before the first NUL, always ends the field with a NUL, and reads back as that prefix.
int SavedGameReader(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  std::optional<SavedGame> saved = DecodeSavedGame(input);
  FUZZ_CHECK(saved.has_value() == (size >= kSavedGameSize));
  if (saved) FUZZ_CHECK(SameBytes(EncodeSavedGame(*saved), input.first(kSavedGameSize)));

  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view beforeNul = text.substr(0, text.find('\0'));
  SavedGame named = saved.value_or(SavedGame{});
  SetFieldText(named.SetName, text);
  std::string kept = FieldText(named.SetName);
  FUZZ_CHECK(named.SetName[kNameBytes - 1] == '\0');
  FUZZ_CHECK(kept.size() <= kNameBytes - 1);
  FUZZ_CHECK(beforeNul.substr(0, kept.size()) == kept);
  FUZZ_CHECK(std::all_of(named.SetName.begin() + static_cast<std::ptrdiff_t>(kept.size()),
                         named.SetName.end(), [](char c) { return c == '\0'; }));
  return 0;
}

// Input: one byte giving the home folder's length, the folder, then the name. A name that
// passes is 1 to 8 characters with no separator, dot, blank, NUL or control character; its
// path is the home folder, one "/", the name and the extension, so the file lies directly in
// the home folder; and the set name read back from that path is the name itself. A refused
// name comes with a reason.
int NameValidator(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t homeLength = std::min<std::size_t>(data[0], size - 1);
  std::string home(reinterpret_cast<const char*>(data + 1), homeLength);
  std::string_view name(reinterpret_cast<const char*>(data + 1 + homeLength),
                        size - 1 - homeLength);

  std::optional<std::string> problem = NameProblem(name);
  FUZZ_CHECK(IsValidName(name) == !problem.has_value());
  if (problem) {
    FUZZ_CHECK(!problem->empty());
    return 0;
  }
  FUZZ_CHECK(!name.empty() && name.size() <= kMaxNameLength);
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    FUZZ_CHECK(c != '/' && c != '\\' && c != '.' && c != ' ');
    FUZZ_CHECK(u >= 0x21 && u != 0x7F);
  }
  for (std::string_view extension : {".set", ".sav"}) {
    std::string path = PathInHome(home, name, extension);
    std::string folder = home.empty() || home.back() != '/' ? home + "/" : home;
    std::string file = std::string(name) + std::string(extension);
    FUZZ_CHECK(path == folder + file);
    FUZZ_CHECK(path.substr(path.rfind('/') + 1) == file);
    FUZZ_CHECK(file != "." && file != "..");
    if (extension == ".set") FUZZ_CHECK(SetNameOfPath(path) == name);
  }
  return 0;
}

// A replay file is read or refused with a reason, never both; a record read writes out to
// bytes that read back to a record writing the very same bytes.
int ReplayReader(const std::uint8_t* data, std::size_t size) {
  DecodedReplay read = DecodeReplay(Bytes(data, size));
  FUZZ_CHECK(read.record.has_value() == read.problem.empty());
  if (!read.record) return 0;
  const std::vector<std::uint8_t> written = EncodeReplay(*read.record);
  DecodedReplay again = DecodeReplay(written);
  FUZZ_CHECK(again.record.has_value());
  FUZZ_CHECK(SameBytes(EncodeReplay(*again.record), written));
  return 0;
}

Target TargetNamed(std::string_view name) {
  if (name == "board_set") return BoardSetReader;
  if (name == "score_table") return ScoreTableReader;
  if (name == "saved_game") return SavedGameReader;
  if (name == "replay") return ReplayReader;
  if (name == "name") return NameValidator;
  return nullptr;
}

}  // namespace wyrm::fuzz
