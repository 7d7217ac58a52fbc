// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

#include "game/Game.h"
#include "game/GameRecord.h"
#include "game/Replay.h"
#include "posix/Translation.h"

namespace wyrm {

// The speeds a replay is watched at, as many ticks a tick of the window's timer.
inline constexpr int kSlowestReplay = 1;
inline constexpr int kFastestReplay = 8;
// TRANSLATORS: the panel's line while a replay is watched; %1 is its speed, 1, 2, 4 or 8.
inline constexpr const char* kReplayLine = TrNoop("Replay ×%1");
inline constexpr const char* kPausedReplayLine = TrNoop("Replay ×%1, paused");

// A replay watched in the game window: the record it plays, its run on the window's game, the
// game as it stood before (given back whole as the replay ends), its speed and its pause.
struct WatchedReplay {
  WatchedReplay(GameRecord played, Game& game) : record(std::move(played)), run(record, game) {}
  WatchedReplay(const WatchedReplay&) = delete;
  WatchedReplay& operator=(const WatchedReplay&) = delete;

  const GameRecord record;
  ReplayRun run;
  Game::SetAside kept;
  int speed = kSlowestReplay;
  bool paused = false;
};

}  // namespace wyrm
