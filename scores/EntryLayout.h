// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "boards/LittleEndian.h"
#include "scores/NameField.h"

namespace wyrm::entry_layout {

// The 53 packed little-endian bytes a score entry and a saved game are both kept in. The two
// types share only these bytes: each has its own codec on top, so a field that one of them
// comes to keep in its reserved bytes is that type's own concern.
inline constexpr std::size_t kSize = 53;
inline constexpr std::size_t kNameAt = 0;
inline constexpr std::size_t kSetNameAt = 9;
inline constexpr std::size_t kLevelAt = 18;
inline constexpr std::size_t kTimeAt = 20;
inline constexpr std::size_t kScoreAt = 24;
inline constexpr std::size_t kReservedAt = 28;
inline constexpr std::size_t kBoardNumberAt = 49;
inline constexpr std::size_t kLivesAt = 51;
inline constexpr std::size_t kReservedBytes = kBoardNumberAt - kReservedAt;  // 21
static_assert(kLivesAt + 2 == kSize);

// Writes the fields every entry-shaped record has.
template <class Record>
std::array<std::uint8_t, kSize> Encode(const Record& record) {
  static_assert(std::tuple_size_v<decltype(Record::Reserved)> == kReservedBytes);
  std::array<std::uint8_t, kSize> bytes{};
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

// Reads them from the first 53 of `bytes`, which the caller has checked are there.
template <class Record>
Record Decode(std::span<const std::uint8_t> bytes) {
  Record record;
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

}  // namespace wyrm::entry_layout
