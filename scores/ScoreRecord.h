// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wyrm {

inline constexpr std::size_t kScoreRecordSize = 53;
inline constexpr int kScoreEntries = 10;
inline constexpr std::size_t kScoreTableSize = kScoreRecordSize * kScoreEntries;  // 530
inline constexpr std::size_t kNameBytes = 9;  // 8 characters and the NUL

// One entry of the top-score table, and the whole content of a saved game. On disk it is 53
// packed little-endian bytes: Name 0, SetName 9, Level 18, Time 20, Score 24, Reserved 28,
// BoardNumber 49, Lives 51.
struct ScoreRecord {
  std::array<char, kNameBytes> Name{};
  std::array<char, kNameBytes> SetName{};
  std::int16_t Level = 0;
  std::int32_t Time = 0;
  std::int32_t Score = 0;
  std::array<std::uint8_t, 21> Reserved{};  // only byte 0 is ever set; the rest travel along
  std::int16_t BoardNumber = 0;
  std::int16_t Lives = 0;
};

using ScoreTable = std::array<ScoreRecord, kScoreEntries>;  // entry 1 is [0]

// The text of a name field up to its first NUL, never past the field.
std::string FieldText(const std::array<char, kNameBytes>& field);
// The fields hold one byte per character, in Windows-1252 (boards/Windows1252.h); these two
// see only the bytes.
// Sets a name field to `text` and zeroes the bytes after it. The text ends at a NUL it holds
// and is cut to 8 bytes.
void SetFieldText(std::array<char, kNameBytes>& field, std::string_view text);

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record);
// Reads the first 53 bytes; nothing when fewer are given.
std::optional<ScoreRecord> DecodeScoreRecord(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kScoreTableSize> EncodeScoreTable(const ScoreTable& table);
// Reads the first 530 bytes; nothing when fewer are given.
std::optional<ScoreTable> DecodeScoreTable(std::span<const std::uint8_t> bytes);

}  // namespace wyrm
