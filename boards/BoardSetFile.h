// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "boards/BoardSet.h"

namespace wyrm {

// A board-set file is a plain run of 1924-byte records with no header: a little-endian int16
// Number, then the 961 int16 cells column by column (cell (x, y) at 2 + x * 62 + y * 2).
inline constexpr std::size_t kBoardRecordSize = 1924;
// Every number the record's 16 bits can hold, each once: the most boards a set can have, so
// a set file of these many records (126 MB) is the largest that is read; a larger one is
// refused as too large. Every set the game or wyrmset writes fits, as no number is twice.
inline constexpr std::size_t kMaxBoardsInSet = 65536;
inline constexpr std::size_t kMaxBoardSetFileSize = kMaxBoardsInSet * kBoardRecordSize;

struct DecodedBoards {
  std::vector<std::unique_ptr<Board>> boards;  // in file order
  std::size_t ignoredTailBytes = 0;            // a last record cut short is not read
};

DecodedBoards DecodeBoardSet(std::span<const std::uint8_t> bytes);
// Adds the boards of a set file's bytes to `set` the way the game opens a set: every whole
// record, in number order, the first record of a repeated number kept. What wyrmset shows
// of a set is what this gives.
void LoadBoardSetBytes(std::span<const std::uint8_t> bytes, BoardSet& set);
std::vector<std::uint8_t> EncodeBoardSet(const BoardSet& set);
void EncodeBoard(const Board& board, std::span<std::uint8_t, kBoardRecordSize> record);

}  // namespace wyrm
