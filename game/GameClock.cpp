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

bool HasAppleAt(const AppleNode* apple, int x, int y) {
  for (; apple != nullptr; apple = apple->Next.get())
    if (apple->X == x && apple->Y == y) return true;
  return false;
}

}  // namespace

void Game::GameTick() {
  if (++SecondTicks >= kTicksPerSecond) {
    SecondTicks = 0;
    GameTime = Saturated(GameTime, 1);
    view_.ShowTime();
  }

  if (Ending) {
    EndingStep();
    return;
  }

  if (Intro) {
    BarUsed = static_cast<std::int16_t>(BarUsed + IntroBarStep);
    BarStepShown = IntroBarStep;
    view_.TimerBarShrunk();
    if (BarUsed >= BarLength) {
      BarUsed = 0;
      view_.TimerBarFull();
      Intro = false;
    }
    return;
  }

  ++MoveTicks;
  view_.TimerBarShrunk();
  // The run-out is tested before this tick's move.
  if (BarUsed >= BarLength) {
    CloseExit();
    AddPenaltyApples();
    BarUsed = 0;
    view_.TimerBarFull();
  }
  if (MoveTicks >= 11 - Level) {
    MoveTicks = 0;
    MoveSnake();
    BarUsed = static_cast<std::int16_t>(BarUsed + MoveBarStep);
    BarStepShown = MoveBarStep;
  }
}

void Game::MoveSnake() {
  if (Head == nullptr || CurrentBoard == nullptr) return;
  BoardGrid& grid = PlayGrid;

  Point to = StepFrom(Head->X, Head->Y, Direction);
  bool offGrid = !InGrid(to.x, to.y);
  if (!offGrid) {
    AddHead();
    if (Growth != 0)
      --Growth;
    else
      DropTail();
  }
  // Off the grid there is no cell to enter: the head stays where it is and the move ends as
  // a crash, with HeadCell still the code under the head, so the ending restores nothing
  // that was not there.
  HeadX = Head->X;
  HeadY = Head->Y;
  HeadCell = grid[HeadX][HeadY];

  bool crash = offGrid || HeadCell == Wall || HeadCell == Body || HeadCell == Tail;
  if (crash) {
    --Lives;
    while (Apples) RemoveApple(view_, Apples->X, Apples->Y, Empty, Apples, grid);
    Ending = true;
    return;
  }
  if (HeadCell == Exit) {
    Lives = Saturated(Lives, 1);
    Ending = true;
    return;
  }
  // Only the game's own apples are eaten: an Apple code that came with the board's file has
  // no node, and the snake passes over it like any other code it does not know.
  if (HeadCell != Apple || !HasAppleAt(Apples.get(), HeadX, HeadY)) return;

  BarUsed = 0;
  view_.TimerBarFull();
  view_.AppleEaten();
  Growth = static_cast<std::int16_t>(Growth + kGrowthPerApple);
  RemoveApple(view_, HeadX, HeadY, Apple, Apples, grid);
  --ApplesOnBoard;
  AddAppleScore();
  view_.AppleIconChanged(ApplesLeft, false);
  --ApplesLeft;
  if (ApplesLeft >= ApplesOnBoard) PlaceAndDrawApple(*this);
  if (ApplesLeft < 0) OpenExit();
}

void Game::AddAppleScore() {
  // Formed in 64 bits: a board number from a file times the level can overflow 16.
  Score = Saturated(Score, std::int64_t{CurrentBoard->Number} * Level);
  view_.ShowScore();
  if (Score > TopScore) {
    TopScore = Score;
    view_.ShowTopScore();
  }
}

void Game::AddPenaltyApples() {
  for (int i = 0; i < kPenaltyApples; ++i) {
    // A bar of no length (a window too small for cells) runs out on every tick; the count
    // stops at its largest value rather than wrapping round to "no apples left".
    if (ApplesLeft == std::numeric_limits<std::int16_t>::max()) return;
    ++ApplesLeft;
    view_.AppleIconChanged(ApplesLeft, true);
    PlaceAndDrawApple(*this);
  }
}

void Game::EndingStep() {
  if (CurrentBoard == nullptr) return;
  if (Head != nullptr) {
    if (HeadCell != Exit) {
      while (Head != nullptr) DropTail();
      // The last segment's removal blanked the cell the head crashed into; a wall goes
      // straight back, so a game stopped now cannot leave a hole in the board.
      if (HeadCell == Wall) {
        PlayGrid[HeadX][HeadY] = Wall;
        view_.CellChanged(HeadX, HeadY, Wall);
      }
    } else {
      DropTail();
      Score = Saturated(Score, CurrentBoard->Number);
      view_.ShowScore();
      if (Score > TopScore) {
        TopScore = Score;
        view_.ShowTopScore();
      }
    }
    return;
  }

  if (HeadCell == Wall) {
    PlayGrid[HeadX][HeadY] = Wall;
    view_.CellChanged(HeadX, HeadY, Wall);
  }
  if (Lives < 0) {
    GameOver();
    return;
  }
  CloseExit();
  if (HeadCell == Exit) {
    int count = Boards.Count();
    int i = Boards.IndexOf(ShownBoard);
    if (i < count - 1) {
      CurrentBoard = Boards.At(i + 1);
    } else if (count > 0) {
      if (Level < kHighestLevel) ++Level;
      CurrentBoard = Boards.At(0);
    }
  }
  BeginBoard();
}

}  // namespace wyrm
