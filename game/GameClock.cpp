// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Game.h"
#include "game/Playfield.h"

namespace wyrm {
namespace {

constexpr int kTicksPerSecond = 20;
constexpr int kGrowthPerApple = 4;
constexpr int kPenaltyApples = 4;
constexpr int kHighestLevel = 10;

// The counters stop at the ends of their types: a game resumed from a saved record near the
// top must never wrap round to a negative time, score or number of lives.
template <typename Counter>
Counter Saturated(Counter value, std::int64_t add) {
  std::int64_t sum = static_cast<std::int64_t>(value) + add;
  return static_cast<Counter>(std::clamp<std::int64_t>(sum, std::numeric_limits<Counter>::min(),
                                                       std::numeric_limits<Counter>::max()));
}

}  // namespace

TickOutcome Game::GameTick() {
  ++record_.ticks;
  if (++round.SecondTicks >= kTicksPerSecond) {
    round.SecondTicks = 0;
    round.GameTime = Saturated(round.GameTime, 1);
    view_.ShowTime();
  }

  if (field.Ending) return EndingStep();

  if (field.Intro) {
    bar.BarUsed = static_cast<std::int16_t>(bar.BarUsed + bar.IntroBarStep);
    bar.BarStepShown = bar.IntroBarStep;
    view_.TimerBarShrunk();
    if (bar.BarUsed >= bar.BarLength) {
      bar.BarUsed = 0;
      view_.TimerBarFull();
      field.Intro = false;
    }
    return TickOutcome::Nothing;
  }

  ++field.MoveTicks;
  view_.TimerBarShrunk();
  // The run-out is tested before this tick's move.
  if (bar.BarUsed >= bar.BarLength) {
    CloseExit();
    AddPenaltyApples();
    bar.BarUsed = 0;
    view_.TimerBarFull();
  }
  if (field.MoveTicks >= 11 - round.Level) {
    field.MoveTicks = 0;
    TakeWaitingTurn();
    MoveSnake();
    bar.BarUsed = static_cast<std::int16_t>(bar.BarUsed + bar.MoveBarStep);
    bar.BarStepShown = bar.MoveBarStep;
  }
  return TickOutcome::Nothing;
}

void Game::MoveSnake() {
  if (field.Head == nullptr || loaded.CurrentBoard == nullptr) return;

  Point to = StepFrom(field.Head->X, field.Head->Y, field.Direction);
  bool offGrid = !InGrid(to.x, to.y);
  if (!offGrid) {
    AddHead();
    if (field.Growth != 0)
      --field.Growth;
    else
      DropTail();
  }
  // Off the grid there is no cell to enter: the head stays where it is and the move ends as
  // a crash, with HeadCell still the code under the head.
  field.HeadX = field.Head->X;
  field.HeadY = field.Head->Y;
  field.HeadCell = field.CodeAt(field.HeadX, field.HeadY);

  bool crash = offGrid || !CanEnter(field.HeadCell);
  // Only the exit the game opened, entered, is the way out. An Exit code anywhere else (or
  // there while the exit is closed) came with the board's file: the snake passes over it like
  // any other code it does not know, and it reads as the empty cell it becomes once the snake
  // has passed, so the ending never takes a crash for the way out.
  bool throughTheExit = !crash && field.HeadCell == CellCode::Exit && field.ExitOpen &&
                        field.HeadX == kExitX && field.HeadY == kExitY;
  if (field.HeadCell == CellCode::Exit && !throughTheExit) field.HeadCell = CellCode::Empty;
  if (crash) {
    --round.Lives;
    while (field.Apples)
      RemoveApple(view_, field.Apples->X, field.Apples->Y, CellCode::Empty, field);
    field.Ending = true;
    return;
  }
  if (field.HeadCell == CellCode::Exit) {
    round.Lives = Saturated(round.Lives, 1);
    field.Ending = true;
    return;
  }
  // Only the game's own apples are eaten: an Apple code that came with the board's file is
  // one of its cells, and the snake passes over it like any other code it does not know.
  if (field.Movers[field.HeadX][field.HeadY] != Mover::Apple) return;

  bar.BarUsed = 0;
  view_.TimerBarFull();
  view_.AppleEaten();
  field.Growth = static_cast<std::int16_t>(field.Growth + kGrowthPerApple);
  RemoveApple(view_, field.HeadX, field.HeadY, CellCode::Apple, field);
  --field.ApplesOnBoard;
  AddAppleScore();
  view_.AppleIconChanged(field.ApplesLeft, false);
  --field.ApplesLeft;
  if (field.ApplesLeft >= field.ApplesOnBoard) PlaceAndDrawApple(*this);
  if (field.ApplesLeft < 0) OpenExit();
}

void Game::AddAppleScore() {
  // Formed in 64 bits: a board number from a file times the level can overflow 16.
  round.Score = Saturated(round.Score, std::int64_t{loaded.CurrentBoard->Number} * round.Level);
  view_.ShowScore();
  if (round.Score > round.TopScore) {
    round.TopScore = round.Score;
    view_.ShowTopScore();
  }
}

void Game::AddPenaltyApples() {
  for (int i = 0; i < kPenaltyApples; ++i) {
    // A bar of no length (a window too small for cells) runs out on every tick; the count
    // stops at its largest value rather than wrapping round to "no apples left".
    if (field.ApplesLeft == std::numeric_limits<std::int16_t>::max()) return;
    ++field.ApplesLeft;
    view_.AppleIconChanged(field.ApplesLeft, true);
    PlaceAndDrawApple(*this);
  }
}

TickOutcome Game::EndingStep() {
  if (loaded.CurrentBoard == nullptr) return TickOutcome::Nothing;
  if (field.Head != nullptr) {
    if (field.HeadCell != CellCode::Exit) {
      // A wall the head crashed into stays as the last segment goes.
      while (field.Head != nullptr) DropTail();
    } else {
      DropTail();
      round.Score = Saturated(round.Score, loaded.CurrentBoard->Number);
      view_.ShowScore();
      if (round.Score > round.TopScore) {
        round.TopScore = round.Score;
        view_.ShowTopScore();
      }
    }
    return TickOutcome::Nothing;
  }

  if (round.Lives < 0) return TickOutcome::GameLost;
  CloseExit();
  if (field.HeadCell == CellCode::Exit) {
    int count = loaded.Boards.Count();
    int i = loaded.Boards.IndexOf(loaded.ShownBoard);
    if (i < count - 1) {
      loaded.CurrentBoard = loaded.Boards.At(i + 1);
    } else if (count > 0) {
      if (round.Level < kHighestLevel) ++round.Level;
      loaded.CurrentBoard = loaded.Boards.At(0);
    }
  }
  return TickOutcome::BoardOver;
}

}  // namespace wyrm
