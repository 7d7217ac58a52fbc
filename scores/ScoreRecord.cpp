// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreRecord.h"

#include <algorithm>
#include <cstring>

#include "boards/LittleEndian.h"

namespace wyrm {
namespace {

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kSetNameAt = 9;
constexpr std::size_t kLevelAt = 18;
constexpr std::size_t kTimeAt = 20;
constexpr std::size_t kScoreAt = 24;
constexpr std::size_t kReservedAt = 28;
constexpr std::size_t kBoardNumberAt = 49;
constexpr std::size_t kLivesAt = 51;
static_assert(kReservedAt + std::tuple_size_v<decltype(ScoreRecord::Reserved)> == kBoardNumberAt);
static_assert(kLivesAt + 2 == kScoreRecordSize);

}  // namespace

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record) {
  std::array<std::uint8_t, kScoreRecordSize> bytes{};
  std::memcpy(bytes.data() + kNameAt, record.Name.data(), kNameBytes);
  std::memcpy(bytes.data() + kSetNameAt, record.SetName.data(), kNameBytes);
  le::WriteI16(bytes, kLevelAt, record.Level);
  le::WriteI32(bytes, kTimeAt, record.Time);
  le::WriteI32(bytes, kScoreAt, record.Score);
  std::copy(record.Reserved.begin(), record.Reserved.end(), bytes.begin() + kReservedAt);
  le::WriteI16(bytes, kBoardNumberAt, record.BoardNumber);
  le::WriteI16(bytes, kLivesAt, record.Lives);
  return bytes;
}

std::optional<ScoreRecord> DecodeScoreRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kScoreRecordSize) return std::nullopt;
  ScoreRecord record;
  std::memcpy(record.Name.data(), bytes.data() + kNameAt, kNameBytes);
  std::memcpy(record.SetName.data(), bytes.data() + kSetNameAt, kNameBytes);
  record.Level = le::ReadI16(bytes, kLevelAt);
  record.Time = le::ReadI32(bytes, kTimeAt);
  record.Score = le::ReadI32(bytes, kScoreAt);
  std::copy_n(bytes.begin() + kReservedAt, record.Reserved.size(), record.Reserved.begin());
  record.BoardNumber = le::ReadI16(bytes, kBoardNumberAt);
  record.Lives = le::ReadI16(bytes, kLivesAt);
  return record;
}

std::array<std::uint8_t, kScoreTableSize> EncodeScoreTable(const ScoreTable& table) {
  std::array<std::uint8_t, kScoreTableSize> bytes{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    auto record = EncodeScoreRecord(table[k]);
    std::copy(record.begin(), record.end(), bytes.begin() + k * kScoreRecordSize);
  }
  return bytes;
}

std::optional<ScoreTable> DecodeScoreTable(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kScoreTableSize) return std::nullopt;
  ScoreTable table;
  for (std::size_t k = 0; k < table.size(); ++k)
    table[k] = *DecodeScoreRecord(bytes.subspan(k * kScoreRecordSize, kScoreRecordSize));
  return table;
}

}  // namespace wyrm
