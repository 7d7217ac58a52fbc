// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LastBoard.h"

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/Replay.h"
#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

// The seeds come from the record; the time of day is never read.
class UnreadClock final : public Clock {
 public:
  TimeOfDay Now() override { return {}; }
  std::chrono::milliseconds Steady() override { return {}; }
  void Sleep(std::chrono::milliseconds) override {}
};

}  // namespace

LastBoard LastBoardOf(const GameRecord& record, const BoardSet& set) {
  const auto& boards = record.boards;
  // The last board's first start in a row: its lives lost are part of it.
  std::size_t first = boards.size();
  while (first > 0 && boards[first - 1].number == boards.back().number) --first;
  if (first == 0) return {record, {}};

  SilentView view;
  UnreadClock clock;
  Game game(view, clock);
  std::vector<std::unique_ptr<Board>> copies;
  for (int i = 0; i < set.Count(); ++i) copies.push_back(std::make_unique<Board>(*set.At(i)));
  game.AddBoardsToSet(std::move(copies));
  game.SetOpened();
  ReplayRun run(record, game);
  if (!run.Start()) return {std::nullopt, Format(Tr("there is no board %1"), record.startBoard)};
  BeginReplayBoard(game);
  // Up to the tick whose end began the last board, before that board takes its first seed.
  for (;;) {
    const ReplayRun::Step step = run.Next();
    if (step == ReplayRun::Step::WentWrong) return {std::nullopt, run.wrong()};
    if (step == ReplayRun::Step::Ticked) continue;
    if (step != ReplayRun::Step::BoardOver)
      return {std::nullopt,
              Format(Tr("at tick %1: the game ended before its last board"), run.ticks())};
    if (game.record().boards.size() == first) break;
    BeginReplayBoard(game);
  }

  const std::int64_t from = run.ticks();
  GameRecord last;
  last.setName = record.setName;
  last.startBoard = boards[first].number;
  last.round = game.round;
  last.bar = game.bar;
  // What came in after that tick reaches the rules before the last board's first tick.
  for (const GameRecord::Event& event : record.events)
    if (event.tick >= from) last.events.push_back({event.tick - from, event.kind, event.value});
  last.appleSeeds.assign(
      record.appleSeeds.begin() + static_cast<std::ptrdiff_t>(game.SeedsPlayed()),
      record.appleSeeds.end());
  last.boards.assign(boards.begin() + static_cast<std::ptrdiff_t>(first), boards.end());
  last.ticks = record.ticks - from;
  last.outcome = record.outcome;
  return {std::move(last), {}};
}

}  // namespace wyrm
