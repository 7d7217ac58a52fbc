// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "game/GameState.h"
#include "platform/Clock.h"

namespace wyrm {

// What the rules received from outside during one game, enough to play it again: the state
// it started from, then what came in between the ticks that ran (a tick skipped while
// minimised or paused is not counted), the time-of-day readings that seeded the apples, the
// boards as played, and how it ended. Recorded by the Game as it plays.
struct GameRecord {
  // Something that reached the rules after `tick` ticks of the game had run.
  struct Event {
    enum class Kind : std::uint8_t {
      TurnLeft,  // as applied to the direction, after any queue or steering
      TurnRight,
      Pause,
      Continue,
      KeyboardLost,
      BarFitted,    // the timer bar's length, `value`, for a new cell size
      BarRefilled,  // a repaint showed the bar full
      TopScore,     // the score table's best, `value`, changed by another program
    };
    std::int64_t tick = 0;
    Kind kind = Kind::TurnLeft;
    std::int32_t value = 0;
    friend bool operator==(const Event&, const Event&) = default;
  };
  // A board as it began, by its number and a digest of its grid.
  struct BoardPlayed {
    std::int16_t number = 0;
    std::uint64_t digest = 0;
    friend bool operator==(const BoardPlayed&, const BoardPlayed&) = default;
  };
  enum class Ending : std::uint8_t { Running, Lost, Stopped };
  struct Outcome {
    std::int32_t score = 0;
    std::int16_t board = 0;
    std::int16_t level = 0;
    std::int32_t gameTime = 0;
    Ending ending = Ending::Running;
    friend bool operator==(const Outcome&, const Outcome&) = default;
  };

  // The start: the set's name, the board the game began on, the round and the timer bar.
  std::string setName;
  std::int16_t startBoard = 0;
  Round round;
  TimerBar bar;

  std::vector<Event> events;
  std::vector<TimeOfDay> appleSeeds;
  std::vector<BoardPlayed> boards;
  std::int64_t ticks = 0;
  Outcome outcome;

  bool Ended() const { return outcome.ending != Ending::Running; }
};

// A digest of a board's grid, its cells in order: what a replay checks a board against.
std::uint64_t BoardDigest(const BoardGrid& grid);

}  // namespace wyrm
