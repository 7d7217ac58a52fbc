// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/SavedGame.h"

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
static_assert(kReservedAt + std::tuple_size_v<decltype(SavedGame::Reserved)> == kBoardNumberAt);
static_assert(kLivesAt + 2 == kSavedGameSize);

}  // namespace

std::array<std::uint8_t, kSavedGameSize> EncodeSavedGame(const SavedGame& game) {
  std::array<std::uint8_t, kSavedGameSize> bytes{};
  std::memcpy(bytes.data() + kNameAt, game.Name.data(), kNameBytes);
  std::memcpy(bytes.data() + kSetNameAt, game.SetName.data(), kNameBytes);
  le::WriteI16(bytes, kLevelAt, game.Level);
  le::WriteI32(bytes, kTimeAt, game.Time);
  le::WriteI32(bytes, kScoreAt, game.Score);
  std::copy(game.Reserved.begin(), game.Reserved.end(), bytes.begin() + kReservedAt);
  le::WriteI16(bytes, kBoardNumberAt, game.BoardNumber);
  le::WriteI16(bytes, kLivesAt, game.Lives);
  return bytes;
}

std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSavedGameSize) return std::nullopt;
  SavedGame game;
  std::memcpy(game.Name.data(), bytes.data() + kNameAt, kNameBytes);
  std::memcpy(game.SetName.data(), bytes.data() + kSetNameAt, kNameBytes);
  game.Level = le::ReadI16(bytes, kLevelAt);
  game.Time = le::ReadI32(bytes, kTimeAt);
  game.Score = le::ReadI32(bytes, kScoreAt);
  std::copy_n(bytes.begin() + kReservedAt, game.Reserved.size(), game.Reserved.begin());
  game.BoardNumber = le::ReadI16(bytes, kBoardNumberAt);
  game.Lives = le::ReadI16(bytes, kLivesAt);
  return game;
}

}  // namespace wyrm
