// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "game/GameRecord.h"
#include "platform/Platform.h"

namespace wyrm {

// The last game kept as a replay file (docs/REPLAY_FORMAT.md): in the play folder as
// "last.wyrmreplay" when it ends, so another copy of the game or wyrmset can play it, and
// under a name of the player's by Save Replay.... Each is written whole or not at all, and a
// failed write is reported as any other; the game goes on.
inline constexpr std::string_view kLastGameFileName = "last.wyrmreplay";
inline constexpr std::string_view kReplayPattern = "*.wyrmreplay";

// Writes the game that just ended to the play folder's "last.wyrmreplay", over the one
// before (of this copy of the game or another).
void WriteLastGameFile(const Platform& platform, const std::string& folder,
                       const GameRecord& record);

// Save Replay...: the player names the file (a name without the extension gets it), agrees
// before another file is replaced, and the game is written there.
void SaveReplayAs(const Platform& platform, const GameRecord& record);

}  // namespace wyrm
