// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "boards/BoardSet.h"
#include "game/Snake.h"

namespace wyrm {

// The level of a fresh program's first game, until Set up Game chooses another.
inline constexpr std::int16_t kFirstLevel = 7;

// The game's state in the parts that change together. Each part's defaults are the values it
// starts with, so a reset is an assignment of a fresh part.

// The board set in memory, its file, and the three boards the game points into it: the one
// in play, the one a new game starts on, and the one the window shows.
struct LoadedSet {
  BoardSet Boards;
  std::string SetPath;
  Board* CurrentBoard = nullptr;
  Board* StartBoard = nullptr;
  Board* ShownBoard = nullptr;
  bool SetLoaded = false;
  // The set in memory holds what its file does not: a write failed. The next write-back
  // takes it there.
  bool SetUnwritten = false;

  // Lets go of every board; the references go first, as they point into the set.
  void Release() {
    CurrentBoard = StartBoard = ShownBoard = nullptr;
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
};

// One board in play: a working copy of CurrentBoard's grid, taken as each board begins, with
// the snake, the apples and the open exit on it, so a board's own cells change only through
// the editor; and the counters that start again with every board.
struct PlayField {
  BoardGrid PlayGrid{};
  // Owners of the snake's segments, head first, tail last, as the ring runs.
  std::deque<std::unique_ptr<SnakeSegment>> Segments;
  SnakeSegment* Head = nullptr;
  std::unique_ptr<AppleNode> Apples;
  std::int16_t ApplesOnBoard = 0;
  std::int16_t ApplesLeft = 9;
  // Where the last move ended, and the code that cell held.
  std::int16_t HeadX = 0;
  std::int16_t HeadY = 0;
  CellCode HeadCell = CellCode::Empty;
  std::int16_t Growth = 0;
  wyrm::Direction Direction = Direction::Up;  // direction of the next move
  std::int16_t MoveTicks = 0;
  bool Intro = false;   // the countdown before the first move
  bool Ending = false;  // the snake leaving, by the exit or after a crash
  // The game opened the exit (the board's ten apples are eaten) and has not closed it: only
  // then is the exit cell a way out. An Exit code that came with a board's file is not one.
  bool ExitOpen = false;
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
