// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreRecord.h"

#include <algorithm>

#include "scores/EntryLayout.h"

namespace wyrm {

// Turns single entries and the whole top-score table into packed bytes and back. The entry
// functions rest on the shared layout, and the table functions cut their bytes into 53-byte
// slices, entry k at k * 53, and pass each slice to them. The two sizes must agree, since the
// array the layout returns is handed on as it is.
static_assert(kScoreRecordSize == entry_layout::kSize);

std::array<std::uint8_t, kScoreRecordSize> EncodeScoreRecord(const ScoreRecord& record) {
  return entry_layout::Encode(record);
}

std::optional<ScoreRecord> DecodeScoreRecord(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kScoreRecordSize) return std::nullopt;
  return entry_layout::Decode<ScoreRecord>(bytes);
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

ScoreTable DecodeScoreFile(std::span<const std::uint8_t> bytes) {
  ScoreTable table{};
  // Given 120 bytes, entries 0 and 1 fit (106 <= 120) and entry 2 does not (159), so two are read
  // and the last 14 bytes are ignored.
  for (std::size_t k = 0; k < table.size() && (k + 1) * kScoreRecordSize <= bytes.size(); ++k)
    table[k] = *DecodeScoreRecord(bytes.subspan(k * kScoreRecordSize, kScoreRecordSize));
  return table;
}

}  // namespace wyrm
