// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/GameRecord.h"

namespace wyrm {

// A replay file (docs/REPLAY_FORMAT.md): a header naming the program, the format's version and
// the version of the program that wrote it, then the game's record, compactly, then a
// checksum of all before it.
inline constexpr std::uint16_t kReplayFormat = 1;
// The oldest format whose games this program's rules still play as they went.
inline constexpr std::uint16_t kOldestPlayableReplayFormat = 1;

// The largest replay file read: far more than hours of play take.
inline constexpr std::size_t kMaxReplayFileBytes = std::size_t{64} << 20;

std::vector<std::uint8_t> EncodeReplay(const GameRecord& record);

// A record read back, or why the file is refused: not a replay, from a later program, cut
// short, damaged, or naming its set by a path.
struct DecodedReplay {
  std::optional<GameRecord> record;
  std::string problem;
};
DecodedReplay DecodeReplay(std::span<const std::uint8_t> bytes);

}  // namespace wyrm
