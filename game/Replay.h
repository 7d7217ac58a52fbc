// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"
#include "game/GameRecord.h"

namespace wyrm {

// Plays a recorded game again on a Game whose set holds its boards, tick by tick: before each
// tick what reached the rules before it, the apples seeded by the recorded readings. The
// caller begins each board (the window draws it; headless, BeginReplayBoard) and says when.
class ReplayRun {
 public:
  ReplayRun(const GameRecord& record, Game& game) : record_(record), game_(game) {}
  ~ReplayRun() { game_.PlayRecordedSeeds(nullptr); }
  ReplayRun(const ReplayRun&) = delete;
  ReplayRun& operator=(const ReplayRun&) = delete;

  // The round and the bar as the game started, on its first board: the caller begins it.
  // False, changing nothing, when the set has no such board.
  bool Start();
  enum class Step { Ticked, BoardOver, GameLost, Finished, WentWrong };
  // What came in before the next tick, then the tick; Finished once every recorded tick has
  // played, with the game where the record ended, and WentWrong when it left the record.
  Step Next();
  // Where the replay left its record, once Next said so.
  const std::string& wrong() const { return wrong_; }
  std::int64_t ticks() const { return ticks_; }

 private:
  Step Wrong(const std::string& what);
  bool BoardsAsRecorded();

  const GameRecord& record_;
  Game& game_;
  std::size_t nextEvent_ = 0;
  std::size_t boardsChecked_ = 0;
  std::int64_t ticks_ = 0;
  std::string wrong_;
};

// The first board the record played that `set` lacks or holds otherwise, by its number.
std::optional<std::int16_t> MissingBoard(const GameRecord& record, const BoardSet& set);

// The board in play begins again, as the window begins it, with nothing drawn.
void BeginReplayBoard(Game& game);

// Plays the run to its end with nothing drawn: Finished, GameLost or WentWrong.
ReplayRun::Step PlayToTheEnd(ReplayRun& run, Game& game);

// A view of the rules that shows nothing: a replay played headless, or a test that hears
// only some of what the rules say.
class SilentView : public PlayView {
 public:
  void CellChanged(int, int, CellCode) override {}
  void SnakeBorn(int, int) override {}
  void HeadMoved(const SnakeSegment&, const SnakeSegment&, std::int32_t) override {}
  void TailMoved(const SnakeSegment&, std::int32_t) override {}
  void AppleIconChanged(int, bool) override {}
  void TimerBarFull() override {}
  void TimerBarShrunk() override {}
  void ShowTopScore() override {}
  void ShowScore() override {}
  void ShowTime() override {}
  void AppleEaten() override {}
};

}  // namespace wyrm
