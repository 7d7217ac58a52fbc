// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameRecord.h"

#include <string>
#include <string_view>

#include "game/Game.h"

namespace wyrm {

std::uint64_t BoardDigest(const BoardGrid& grid) {
  // FNV-1a over the cells column by column: small, and any changed cell changes it.
  std::uint64_t digest = 14695981039346656037ULL;
  for (const auto& column : grid)
    for (CellCode code : column) {
      const auto bits = static_cast<std::uint16_t>(code);
      for (int byte : {bits & 0xFF, bits >> 8}) {
        digest ^= static_cast<std::uint64_t>(byte);
        digest *= 1099511628211ULL;
      }
    }
  return digest;
}

void Game::BeginRecord() {
  record_ = GameRecord{};
  // The set by its bare name: the file's name without its folder and extension.
  std::string_view name = loaded.SetPath;
  if (auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // A set's name ends at its first dot.
  name = name.substr(0, name.find('.'));
  record_.setName = std::string(name);
  if (loaded.CurrentBoard != nullptr) record_.startBoard = loaded.CurrentBoard->Number;
  record_.round = round;
  record_.round.Paused = false;
  record_.bar = bar;
}

TimeOfDay Game::AppleSeed() {
  if (recordedSeeds_ == nullptr) {
    TimeOfDay seed = clock_.Now();
    if (round.InGame) record_.appleSeeds.push_back(seed);
    return seed;
  }
  if (nextSeed_ < recordedSeeds_->size()) return (*recordedSeeds_)[nextSeed_++];
  seedsRanOut_ = true;
  return TimeOfDay{};
}

}  // namespace wyrm
