// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "scores/NameField.h"

namespace wyrm {

inline constexpr std::size_t kScoreRecordSize = 53;
inline constexpr int kScoreEntries = 10;
inline constexpr std::size_t kScoreTableSize = kScoreRecordSize * kScoreEntries;  // 530

// One entry of the top-score table. On disk it is 53 packed little-endian bytes: Name 0,
// SetName 9, Level 18, Time 20, Score 24, Reserved 28, BoardNumber 49, Lives 51. (A saved game
// has a type of its own, scores/SavedGame.h, laid out the same way.)
struct ScoreRecord {
  NameField Name{};
  NameField SetName{};
  std::int16_t Level = 0;
  std::int32_t Time = 0;
  std::int32_t Score = 0;
  std::array<std::uint8_t, 21> Reserved{};  // only byte 0 is ever set; the rest travel along
  std::int16_t BoardNumber = 0;
  std::int16_t Lives = 0;
};

using ScoreTable = std::array<ScoreRecord, kScoreEntries>;  // entry 1 is [0]

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record);
// Reads the first 53 bytes; nothing when fewer are given.
std::optional<ScoreRecord> DecodeScoreRecord(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kScoreTableSize> EncodeScoreTable(const ScoreTable& table);
// Reads the first 530 bytes; nothing when fewer are given.
std::optional<ScoreTable> DecodeScoreTable(std::span<const std::uint8_t> bytes);
// The table a score file holds: its first 530 bytes. A shorter file (damaged, or cut off by a
// full disk) keeps the whole entries it has, as read; the entries after them are cleared to
// 53 zero bytes, as a Reset clears them.
ScoreTable DecodeScoreFile(std::span<const std::uint8_t> bytes);

}  // namespace wyrm
