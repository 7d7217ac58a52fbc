// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "game/GameState.h"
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

  // Set up Game's choice: new games start at `level` on board `boardNumber`, or on the set's
  // first board (none in an empty set) when it holds no such board; false then.
  bool ChooseStart(std::int16_t boardNumber, std::int16_t level);

  // --- What the score table and a resumed saved game set (game/ResumedGame.cpp)
  // The panel's top score, as the score table gives it.
  void SetTopScore(std::int32_t topScore) { round.TopScore = topScore; }
  // Lets go of the loaded set and all its boards, before another set is opened in its place.
  void LetGoOfSet();
  // A saved game goes on: board `boardNumber` of the loaded set is the one in play and shown,
  // the round is the one it brought, and new games start on the set's first board from now
  // on. False, changing nothing, when the set holds no such board.
  bool ResumeGame(std::int16_t boardNumber, const Round& resumed);

  // The game is lost (no life in reserve), or the board is over and the next one begins.
  virtual void GameOver() = 0;
  virtual void BeginBoard() = 0;

  PlayView& view() { return view_; }
  Clock& clock() { return clock_; }

  // ------------------------------------------------------------------------------------
  // State, in parts (game/GameState.h).
  LoadedSet loaded;
  Round round;
  PlayField field;
  TimerBar bar;
  // The level a new game starts at, as Set up Game chose it.
  std::int16_t StartLevel = kFirstLevel;

 private:
  PlayView& view_;
  Clock& clock_;
};

}  // namespace wyrm
