// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's turns, applied at once or waiting each for a move of its own.
#include "game/Game.h"

namespace wyrm {

namespace {

constexpr Direction Opposite(Direction d) {
  return TurnLeft(TurnLeft(d));
}

// The way a queued press starts from: the last waiting turn, or the next move's direction.
// With two waiting, a third press takes the place of the second, so it starts from the first.
Direction QueuedFrom(const PlayField& field) {
  return field.WaitingCount > 0 ? field.WaitingTurns[0] : field.Direction;
}

void Queue(PlayField& field, Direction way) {
  const auto last = static_cast<std::size_t>(field.WaitingTurns.size() - 1);
  if (field.WaitingCount < static_cast<std::int16_t>(field.WaitingTurns.size()))
    field.WaitingTurns[static_cast<std::size_t>(field.WaitingCount++)] = way;
  else
    field.WaitingTurns[last] = way;
}

}  // namespace

// A replay gets the turns as they reached the direction, whatever the keys or their timing.
void Game::Steer(Direction to, std::int64_t ticks) {
  const Direction from = field.Direction;
  field.Direction = to;
  if (to == TurnLeft(from)) {
    NoteAt(ticks, GameRecord::Event::Kind::TurnLeft);
  } else if (to == TurnRight(from)) {
    NoteAt(ticks, GameRecord::Event::Kind::TurnRight);
  } else if (to != from) {
    // Back the other way (a press judged against the move made, not against an earlier
    // press of the same move): two turns the same way.
    NoteAt(ticks, GameRecord::Event::Kind::TurnLeft);
    NoteAt(ticks, GameRecord::Event::Kind::TurnLeft);
  }
}

void Game::TurnSnakeLeft(TurnTiming timing) {
  if (timing == TurnTiming::Immediate) {
    Steer(TurnLeft(field.Direction), record_.ticks);
    return;
  }
  Queue(field, TurnLeft(QueuedFrom(field)));
}

void Game::TurnSnakeRight(TurnTiming timing) {
  if (timing == TurnTiming::Immediate) {
    Steer(TurnRight(field.Direction), record_.ticks);
    return;
  }
  Queue(field, TurnRight(QueuedFrom(field)));
}

void Game::PointSnake(Direction way, TurnTiming timing) {
  // Immediate: judged against the move made last, whatever earlier presses of this move chose.
  Direction from = field.Direction;
  if (timing == TurnTiming::Queued)
    from = QueuedFrom(field);
  else if (const SnakeSegment* head = field.Head.get())
    from = head->Dir;
  if (way == from || way == Opposite(from)) return;
  if (timing == TurnTiming::Immediate)
    Steer(way, record_.ticks);
  else
    Queue(field, way);
}

void Game::TakeWaitingTurn() {
  if (field.WaitingCount == 0) return;
  // Taken as this tick's move begins, before anything of the tick reads the direction: as
  // reaching the rules just before the tick, where a replay hands it over.
  Steer(field.WaitingTurns[0], record_.ticks - 1);
  field.WaitingTurns[0] = field.WaitingTurns[1];
  --field.WaitingCount;
}

}  // namespace wyrm
