// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "boards/BoardSet.h"
#include "game/DeepPtr.h"
#include "game/Snake.h"

namespace wyrm {

// The level of a fresh program's first game, until Set up Game chooses another.
inline constexpr std::int16_t kFirstLevel = 7;

// When a turn press acts: on the move in progress (the last press of a move wins), or each
// on a move of its own, in order.
enum class TurnTiming : std::uint8_t { Immediate, Queued };

// The game's state in the parts that change together. Each part's defaults are the values it
// starts with, so a reset is an assignment of a fresh part.

// The board set in memory, its file, and the three boards the game points into it: the one
// in play, the one a new game starts on, and the one the window shows.
struct LoadedSet {
  BoardSet Boards;
  std::string SetPath;
  DeepPtr<Board*> CurrentBoard = nullptr;
  DeepPtr<Board*> StartBoard = nullptr;
  // Only shown, never written through.
  const Board* ShownBoard = nullptr;
  bool SetLoaded = false;
  // The set in memory holds what its file does not: a write failed. The next write-back
  // takes it there.
  bool SetUnwritten = false;

  // Lets go of every board; the references go first, as they point into the set.
  void Release() {
    CurrentBoard = StartBoard = nullptr;
    ShownBoard = nullptr;
    Boards.DiscardAll();
  }
};

// One game from its start to its end: what the panel counts across boards.
struct Round {
  std::int32_t Score = 0;
  std::int32_t TopScore = 0;
  std::int16_t Level = kFirstLevel;
  std::int16_t Lives = 2;
  std::int32_t GameTime = 0;
  std::int16_t SecondTicks = 0;
  bool InGame = false;
  // A game in progress that stands still (Pause) until the player continues it.
  bool Paused = false;
  friend bool operator==(const Round&, const Round&) = default;
};

// What moves on a board in play, marked on the cell it stands on: a segment of the snake
// behind its head (the tail apart, as it is drawn apart), or one of the game's apples.
enum class Mover : std::uint8_t { None, Body, Tail, Apple };
using MoverGrid = std::array<std::array<Mover, kGridSize>, kGridSize>;

// One board in play: the board's cells, what moves on them, and the counters that start again
// with every board. A new kind of cell is a code the board's cells hold and CanEnter judges;
// nothing here needs to know it.
struct PlayField {
  // A working copy of CurrentBoard's grid, taken as the board begins, so the board's own
  // cells change only through the editor. Play changes a cell only where the snake has been:
  // what it passed over is gone behind it, save a wall (the entrance's, or one the head
  // crashed into), and a closed exit is a wall.
  BoardGrid Cells{};
  // The snake's segments behind the head and the game's apples. The head is not marked: its
  // cell shows what it stands on, which the move that brought it there judged.
  MoverGrid Movers{};
  // Owners of the snake's segments, head first, tail last, as the ring runs.
  SnakeSegments Segments;
  DeepPtr<SnakeSegment*> Head = nullptr;
  AppleList Apples;
  std::int16_t ApplesOnBoard = 0;
  std::int16_t ApplesLeft = 9;
  // Where the last move ended, and the code that cell held.
  std::int16_t HeadX = 0;
  std::int16_t HeadY = 0;
  CellCode HeadCell = CellCode::Empty;
  std::int16_t Growth = 0;
  wyrm::Direction Direction = Direction::Up;  // direction of the next move
  // Queued turns pressed and not yet moved, first first: each takes a move of its own.
  std::array<wyrm::Direction, 2> WaitingTurns{};
  std::int16_t WaitingCount = 0;
  std::int16_t MoveTicks = 0;
  bool Intro = false;   // the countdown before the first move
  bool Ending = false;  // the snake leaving, by the exit or after a crash
  // The game opened the exit (the board's ten apples are eaten) and has not closed it: only
  // then is the exit cell a way out. An Exit code that came with a board's file is not one.
  bool ExitOpen = false;

  // What cell (x, y) shows in play: what moves there, else the open exit, else the board's
  // cell. The rules judge a move by it and the view draws it.
  CellCode CodeAt(int x, int y) const {
    switch (Movers[x][y]) {
      case Mover::Body:
        return CellCode::Body;
      case Mover::Tail:
        return CellCode::Tail;
      case Mover::Apple:
        return CellCode::Apple;
      case Mover::None:
        break;
    }
    if (ExitOpen && x == kExitX && y == kExitY) return CellCode::Exit;
    return Cells[x][y];
  }
  // Every cell as CodeAt shows it.
  BoardGrid Shown() const {
    BoardGrid shown;
    for (int x = 0; x < kGridSize; ++x)
      for (int y = 0; y < kGridSize; ++y) shown[x][y] = CodeAt(x, y);
    return shown;
  }
};

// The timer bar: its length in pixels (from the screen layout), how much of it is used, and
// the steps it shrinks by.
struct TimerBar {
  std::int16_t BarUsed = 0;
  std::int16_t BarStepShown = 0;
  std::int16_t BarLength = 0;
  std::int16_t MoveBarStep = 2;
  std::int16_t IntroBarStep = 6;
};

}  // namespace wyrm
