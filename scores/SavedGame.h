// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "scores/NameField.h"

namespace wyrm {

inline constexpr std::size_t kSavedGameSize = 53;

// A stopped game as its file keeps it, to be resumed at the start of its board: the set it was
// played on, the board, the level, the score, the lives and the playing time. The file is these
// 53 packed little-endian bytes and nothing else: Name 0, SetName 9, Level 18, Time 20, Score
// 24, Reserved 28, BoardNumber 49, Lives 51. That is the layout of a score entry
// (scores/ScoreRecord.h), as the games of other copies have it; the two types only share it.
struct SavedGame {
  NameField Name{};  // empty in a game saved here: its name is its file's
  NameField SetName{};
  std::int16_t Level = 0;
  std::int32_t Time = 0;
  std::int32_t Score = 0;
  std::array<std::uint8_t, 21> Reserved{};  // only byte 0 is ever set; the rest travel along
  std::int16_t BoardNumber = 0;
  std::int16_t Lives = 0;
};

std::array<std::uint8_t, kSavedGameSize> EncodeSavedGame(const SavedGame& game);
// Reads the first 53 bytes; nothing when fewer are given.
std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes);

}  // namespace wyrm
