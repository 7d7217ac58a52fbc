// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardSetFile.h"

#include <bit>
#include <cstring>

#include "boards/LittleEndian.h"

namespace wyrm {

// The grid's cells lie in memory one after another, column by column, as in the record.
static_assert(sizeof(BoardGrid) == kBoardRecordSize - 2);

DecodedBoards DecodeBoardSet(std::span<const std::uint8_t> bytes) {
  DecodedBoards result;
  std::size_t whole = bytes.size() / kBoardRecordSize;
  result.ignoredTailBytes = bytes.size() % kBoardRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    auto record = bytes.subspan(r * kBoardRecordSize, kBoardRecordSize);
    auto board = std::make_unique<Board>(le::ReadI16(record, 0), BoardGrid{});
    if constexpr (std::endian::native == std::endian::little) {
      // The grid in memory is the record's grid block as it stands; a large set is read
      // at the speed of a copy.
      std::memcpy(board->Grid.data(), record.data() + 2, sizeof(BoardGrid));
    } else {
      for (int x = 0; x < kGridSize; ++x)
        for (int y = 0; y < kGridSize; ++y)
          board->Grid[x][y] =
              CellCode{le::ReadI16(record, 2 + static_cast<std::size_t>(x * 62 + y * 2))};
    }
    result.boards.push_back(std::move(board));
  }
  return result;
}

void LoadBoardSetBytes(std::span<const std::uint8_t> bytes, BoardSet& set) {
  set.AddBoardsToSet(std::move(DecodeBoardSet(bytes).boards));
}

void EncodeBoard(const Board& board, std::span<std::uint8_t, kBoardRecordSize> record) {
  le::WriteI16(record, 0, board.Number);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(record.data() + 2, board.Grid.data(), sizeof(BoardGrid));
    return;
  }
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      le::WriteI16(record, 2 + static_cast<std::size_t>(x * 62 + y * 2),
                   CodeValue(board.Grid[x][y]));
}

std::vector<std::uint8_t> EncodeBoardSet(const BoardSet& set) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(set.Count()) * kBoardRecordSize);
  for (int i = 0; i < set.Count(); ++i)
    EncodeBoard(*set.At(i), std::span<std::uint8_t, kBoardRecordSize>(
                                bytes.data() + static_cast<std::size_t>(i) * kBoardRecordSize,
                                kBoardRecordSize));
  return bytes;
}

}  // namespace wyrm
