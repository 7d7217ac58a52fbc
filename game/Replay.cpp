// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Replay.h"

#include <string>
#include <utility>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

using Kind = GameRecord::Event::Kind;

// Hands one recorded event to the game call it stands for. Only BarFitted and TopScore read the
// event's value; the other kinds carry nothing beyond their kind.
void Deliver(Game& game, const GameRecord::Event& event) {
  switch (event.kind) {
    case Kind::TurnLeft:
      return game.TurnSnakeLeft();
    case Kind::TurnRight:
      return game.TurnSnakeRight();
    case Kind::Pause:
      return game.Pause();
    case Kind::Continue:
      return game.Continue();
    case Kind::KeyboardLost:
      return game.KeyboardLost();
    case Kind::BarFitted:
      return game.FitTimerBar(static_cast<std::int16_t>(event.value));
    case Kind::BarRefilled:
      return game.RefillTimerBar();
    case Kind::TopScore:
      return game.SetTopScore(event.value);
  }
}

}  // namespace

// The board is looked up before anything is set, so a refusal leaves the game as it was. The game
// keeps a pointer to the record's own seeds, not a copy made here, so the record must outlive the
// run; the destructor takes the pointer back.
bool ReplayRun::Start() {
  if (game_.loaded.Boards.FindNumber(record_.startBoard) == nullptr) return false;
  game_.bar = record_.bar;
  game_.ResumeGame(record_.startBoard, record_.round);
  game_.PlayRecordedSeeds(&record_.appleSeeds);
  return true;
}

// Keeps the message for wrong() and returns WentWrong, so Next can report and leave in one
// statement. The tick named counts the one just played.
ReplayRun::Step ReplayRun::Wrong(const std::string& what) {
  wrong_ = Format(Tr("at tick %1: %2"), ticks_, what);
  return Step::WentWrong;
}

// Compares the boards the game has begun so far with the record's, in order. boardsChecked_ lasts
// between calls, so a board that matched is not compared again.
bool ReplayRun::BoardsAsRecorded() {
  const auto& played = game_.record().boards;
  for (; boardsChecked_ < played.size(); ++boardsChecked_) {
    const GameRecord::BoardPlayed& now = played[boardsChecked_];
    std::string wrong;
    // This test comes first because the branches after it index the record's boards.
    if (boardsChecked_ >= record_.boards.size()) {
      wrong = Format(Tr("board %1 began after the record's last"), now.number);
    } else if (const GameRecord::BoardPlayed& then = record_.boards[boardsChecked_];
               now.number != then.number) {
      wrong = Format(Tr("board %1 where the record has %2"), now.number, then.number);
    } else if (now.digest != then.digest) {
      wrong = Format(Tr("board %1 is not the one recorded"), now.number);
    }
    if (!wrong.empty()) {
      Wrong(wrong);
      return false;
    }
  }
  return true;
}

ReplayRun::Step ReplayRun::Next() {
  if (!BoardsAsRecorded()) return Step::WentWrong;
  const auto& events = record_.events;
  // An event marked tick n goes in after n ticks have played and before the next: with ticks_ at
  // 0, only events of tick 0 are delivered. Several events of one tick keep their recorded order.
  while (nextEvent_ < events.size() && events[nextEvent_].tick <= ticks_)
    Deliver(game_, events[nextEvent_++]);

  if (ticks_ < record_.ticks) {
    ++ticks_;
    TickOutcome outcome = game_.GameTick();
    // Asked before the outcome is looked at: a tick that lacked a recorded seed has left the
    // record, whatever it returned.
    if (game_.SeedsRanOut()) return Wrong(Tr("an apple needed more readings than recorded"));
    if (outcome == TickOutcome::BoardOver) return Step::BoardOver;
    if (outcome == TickOutcome::Nothing) return Step::Ticked;
    // What is left is a lost game. On the last recorded tick that may be right, so it falls
    // through to the comparison below.
    if (ticks_ < record_.ticks)
      return Wrong(Format(Tr("the game was lost; the record goes on to tick %1"), record_.ticks));
  }

  // Every recorded tick has played: the game stands where the record ended.
  const GameRecord::Outcome& then = record_.outcome;
  const Round& round = game_.round;
  // Zero lives still plays on; only a count below zero is a loss.
  const bool lost = round.Lives < 0;
  if (then.ending == GameRecord::Ending::Lost && !lost)
    return Wrong(Tr("this game goes on where the record's was lost"));
  if (then.ending == GameRecord::Ending::Stopped && lost)
    return Wrong(Tr("the game was lost where the record's was stopped"));
  // With no current board, 0 is what gets compared with the record.
  std::int16_t board = game_.loaded.CurrentBoard ? game_.loaded.CurrentBoard->Number : 0;
  // A record whose ending is Running has no final figures to hold the game to.
  if (then.ending != GameRecord::Ending::Running) {
    if (round.Score != then.score)
      return Wrong(Format(Tr("score %1 where the record has %2"), round.Score, then.score));
    if (board != then.board)
      return Wrong(Format(Tr("board %1 where the record has %2"), board, then.board));
    if (round.Level != then.level)
      return Wrong(Format(Tr("level %1 where the record has %2"), round.Level, then.level));
    if (round.GameTime != then.gameTime)
      return Wrong(
          Format(Tr("playing time %1 where the record has %2"), round.GameTime, then.gameTime));
  }
  return lost ? Step::GameLost : Step::Finished;
}

// Goes through the boards in the order they were played. A board with the right number but a grid
// of another digest counts as missing too.
std::optional<std::int16_t> MissingBoard(const GameRecord& record, const BoardSet& set) {
  for (const GameRecord::BoardPlayed& played : record.boards) {
    const Board* board = set.FindNumber(played.number);
    if (board == nullptr || BoardDigest(board->Grid) != played.digest) return played.number;
  }
  return std::nullopt;
}

// The snake and the apple are placed only if the board could be reset.
void BeginReplayBoard(Game& game) {
  if (game.ResetBoard()) game.PlaceSnakeAndApple();
}

// Begins each board after the first; the caller must have called Start and begun the first one.
// Ticked just goes round again.
ReplayRun::Step PlayToTheEnd(ReplayRun& run, Game& game) {
  for (;;) {
    const ReplayRun::Step step = run.Next();
    if (step == ReplayRun::Step::BoardOver) BeginReplayBoard(game);
    if (step == ReplayRun::Step::Finished || step == ReplayRun::Step::GameLost ||
        step == ReplayRun::Step::WentWrong)
      return step;
  }
}

}  // namespace wyrm
