// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/PlayView.h"
#include "game/Snake.h"
#include "platform/Clock.h"

namespace wyrm {

// The game's state and its rules: the loaded set, the round in play, the snake and apples on
// the playfield and the timer bar. The rules report every change to the PlayView they are
// given and hand the two moments they cannot decide alone (a game lost, the next board) to
// the window above through the two hooks below. The game window (ui/GameWindow.h) is a Game.
class Game {
 public:
  Game(PlayView& view, Clock& clock) : view_(view), clock_(clock) {}
  virtual ~Game() = default;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- Playfield (game/Playfield.cpp)
  void AddHead();
  void DropTail();
  void OpenExit();
  void CloseExit();
  // The set as its file is to hold it: during a game the board in play as StopGame will
  // leave it, without the snake, the apples and an open exit.
  std::vector<std::uint8_t> BoardSetImage() const;

  // --- Game clock and rules (game/GameClock.cpp)
  // One step of game time, 50 ms of it.
  void GameTick();
  void MoveSnake();
  void AddAppleScore();
  void AddPenaltyApples();
  void EndingStep();

  // --- A board's start and a game's stop (game/BoardPlay.cpp)
  // Takes the last snake off and readies a fresh copy of the current board; false, changing
  // nothing, when there is no current board in the set.
  bool ResetBoard();
  // The new snake in the entrance and the board's first apple.
  void PlaceSnakeAndApple();
  // Takes the apples and the snake off and closes the exit, as a stopped game leaves it.
  void ClearPlayfield();

  // The game is lost (no life in reserve), or the board is over and the next one begins.
  virtual void GameOver() = 0;
  virtual void BeginBoard() = 0;

  PlayView& view() { return view_; }
  Clock& clock() { return clock_; }

  // ------------------------------------------------------------------------------------
  // State.
  BoardSet Boards;
  std::string SetPath;
  // The playfield: a working copy of CurrentBoard's grid, taken as each board begins. The
  // snake, the apples and the open exit live here, so a board's own cells change only through
  // the editor.
  BoardGrid PlayGrid{};
  std::int16_t HeadX = 0;
  std::int16_t HeadY = 0;
  std::int16_t HeadCell = Empty;
  SnakeSegment* Head = nullptr;
  std::unique_ptr<AppleNode> Apples;
  Board* CurrentBoard = nullptr;
  Board* StartBoard = nullptr;
  Board* ShownBoard = nullptr;
  std::int16_t Growth = 0;
  std::int16_t Lives = 2;
  std::int16_t ApplesLeft = 9;
  std::int16_t ApplesOnBoard = 0;
  std::int16_t BarStepShown = 0;
  std::int16_t Level = 7;
  std::int16_t StartLevel = 7;
  wyrm::Direction Direction = Up;  // direction of the next move
  std::int16_t BarUsed = 0;
  std::int16_t MoveTicks = 0;
  std::int16_t SecondTicks = 0;
  std::int16_t BarLength = 0;
  std::int16_t MoveBarStep = 2;
  std::int16_t IntroBarStep = 6;
  std::int32_t Score = 0;
  std::int32_t TopScore = 0;
  std::int32_t GameTime = 0;
  bool SetLoaded = false;
  bool Ending = false;
  bool InGame = false;
  bool Intro = false;

  // Owners of the snake's segments, head first, tail last, as the ring runs.
  std::deque<std::unique_ptr<SnakeSegment>> Segments;

 private:
  PlayView& view_;
  Clock& clock_;
};

}  // namespace wyrm
