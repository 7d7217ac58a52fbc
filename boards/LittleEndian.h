// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Explicit little-endian reads and writes, so the record layouts hold on any machine.
namespace wyrm::le {

// Signed 16- and 32-bit integers are built from bytes and split into them by shifts, lowest byte
// first, so the machine's own byte order plays no part. The caller must make sure that two or four
// bytes exist from `at` on.
inline std::int16_t ReadI16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

inline std::int32_t ReadI32(std::span<const std::uint8_t> b, std::size_t at) {
  // Widened to unsigned first: a byte promoted to int and shifted by 24 could reach the sign bit.
  std::uint32_t v = static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                    static_cast<std::uint32_t>(b[at + 2]) << 16 |
                    static_cast<std::uint32_t>(b[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

inline void WriteI16(std::span<std::uint8_t> b, std::size_t at, std::int16_t value) {
  // -2 becomes 0xFFFE here and is stored as FE, FF.
  auto v = static_cast<std::uint16_t>(value);
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void WriteI32(std::span<std::uint8_t> b, std::size_t at, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace wyrm::le
