// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardSet.h"
#include "boards/BoardSetChange.h"
#include "game/GameRecord.h"
#include "game/GameState.h"
#include "game/PlayView.h"
#include "game/Snake.h"
#include "platform/Clock.h"

namespace wyrm {

// What a tick of game time ended in, for the window to act on: nothing more, the board over
// (the next board, or the same one again after a crash, is to begin), or the game lost (no
// life in reserve).
enum class TickOutcome { Nothing, BoardOver, GameLost };

// The game's state and its rules: the loaded set, the round in play, the snake and apples on
// the playfield and the timer bar. The rules report every change to the PlayView they are
// given; the two moments they cannot finish alone (a game lost, the next board) are what a
// tick returns. The game window (ui/GameWindow.h) owns one.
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
  // One step of game time, 50 ms of it. The window's timer brings them, and stops for a pause.
  TickOutcome GameTick();
  void MoveSnake();
  // The first waiting turn, if any, becomes the move's direction (game/Turning.cpp).
  void TakeWaitingTurn();
  void AddAppleScore();
  void AddPenaltyApples();
  // One step of the snake leaving; its last step, with the snake gone, ends the board.
  TickOutcome EndingStep();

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

  // --- What the window asks of the game as the player plays (game/BoardPlay.cpp)
  // A fresh program's state: every part at its defaults, the set let go.
  void Reset();
  // A new game on the start board at the start level, with the table's top score.
  void BeginGame(std::int32_t topScore);
  // The game is stopped or lost: out of the game, the countdown over, the bar full again.
  void EndRound();
  // The snake's next move turns, in or out of a game (game/Turning.cpp). Immediate: the
  // move in progress turns, from its direction so far. Queued: the turn waits for a move of
  // its own, from the last waiting one; at most two wait, and a third replaces the last.
  void TurnSnakeLeft(TurnTiming timing = TurnTiming::Immediate);
  void TurnSnakeRight(TurnTiming timing = TurnTiming::Immediate);
  // The snake's way is `way`, unless that is straight on or back: from the last move made
  // (immediate; the last such press of a move wins), or from the last waiting way (queued).
  void PointSnake(Direction way, TurnTiming timing);
  // No turn waits any more.
  void ForgetWaitingTurns() { field.WaitingCount = 0; }
  // The timer bar's length for the screen's cell size, and the bar full again at a repaint.
  void FitTimerBar(std::int16_t length);
  void RefillTimerBar() {
    bar.BarUsed = 0;
    Note(GameRecord::Event::Kind::BarRefilled);
  }
  // The program lost the keyboard: nothing for the rules, but part of the game's record.
  void KeyboardLost() { Note(GameRecord::Event::Kind::KeyboardLost); }

  // --- The game's record (game/GameRecord.h): kept from BeginGame or ResumeGame to the
  // end of the round, and until the next game begins.
  const GameRecord& record() const { return record_; }
  // The time-of-day reading that seeds an apple: the clock's, recorded, or while a replay
  // plays (PlayRecordedSeeds) the recorded ones in turn.
  TimeOfDay AppleSeed();
  // The apples take their seeds from `seeds` from now on; null goes back to the clock.
  void PlayRecordedSeeds(const std::vector<TimeOfDay>* seeds) {
    recordedSeeds_ = seeds;
    nextSeed_ = 0;
  }
  // Whether a replay asked for more seeds than its record held.
  bool SeedsRanOut() const { return seedsRanOut_; }
  // How many of the recorded seeds the replay has taken so far.
  std::size_t SeedsPlayed() const { return nextSeed_; }

  // --- A replay watched in the window plays on a set of its own, over the game as it stood
  // (game/LoadedSet.cpp): what it puts aside is given back whole as the replay ends.
  struct SetAside {
    LoadedSet loaded;
    Round round;
    PlayField field;
    TimerBar bar;
  };
  // The replay's set in place of the loaded one; the round, the playfield and the bar kept.
  SetAside SetAsideFor(LoadedSet replaySet);
  void GiveBack(SetAside kept);

  // --- The loaded set as its commands and its file change it (game/LoadedSet.cpp)
  // The set's file is now `path`; what it holds is read apart.
  void NameSetFile(std::string path);
  // Adds boards read from the file; out of memory (std::bad_alloc) the set stays unchanged.
  void AddBoardsToSet(std::vector<std::unique_ptr<Board>> boards);
  // The file's boards are in: a set with any counts as loaded and starts, plays and shows its
  // first. Reports whether it has boards.
  bool SetOpened();
  // A new set at `path`, held only in the editor until its first board is stored.
  void BeginNewSet(std::string path);
  // Lets go of the boards; the set still counts as loaded, so its file can be read again.
  void ReleaseSet();
  // Lets go of the set altogether: no boards, not loaded, nothing owed to its file.
  void ForgetSet();
  // Whether the set in memory holds what its file does not.
  void MarkSetUnwritten(bool unwritten);
  // Makes one change to the set. A stored board becomes the start and current board of a set
  // that had none; a deleted one leaves no reference behind (the shown board becomes the one
  // in its place, the others the first). Returns the board stored, or null.
  Board* ChangeSet(const BoardSetChange& change);
  // The set read again from its file: the three boards keep their numbers where it still
  // has them.
  void ReplaceSet(BoardSet fresh);
  void ShowBoard(const Board* board);
  // After Set up Game: the window shows the start board, the one a new game plays.
  void ShowStartBoard();

  // --- The pause: a game in progress runs or stands still, whatever the menu shows.
  // A game in progress stands still until Continue; outside a game neither changes anything.
  void Pause() {
    if (round.InGame) round.Paused = true;
    Note(GameRecord::Event::Kind::Pause);
  }
  void Continue() {
    round.Paused = false;
    Note(GameRecord::Event::Kind::Continue);
  }
  bool IsRunning() const { return round.InGame && !round.Paused; }
  bool IsPaused() const { return round.InGame && round.Paused; }

  // --- What the score table and a resumed saved game set (game/ResumedGame.cpp)
  // The panel's top score, as the score table gives it.
  void SetTopScore(std::int32_t topScore) {
    round.TopScore = topScore;
    Note(GameRecord::Event::Kind::TopScore, topScore);
  }
  // A saved game goes on: board `boardNumber` of the loaded set is the one in play and shown,
  // the round is the one it brought, and new games start on the set's first board from now
  // on. False, changing nothing, when the set holds no such board.
  bool ResumeGame(std::int16_t boardNumber, const Round& resumed);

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
  // Something from outside reached the rules during a game.
  void Note(GameRecord::Event::Kind kind, std::int32_t value = 0) {
    NoteAt(record_.ticks, kind, value);
  }
  // As reaching the rules after `ticks` ticks: where a replay hands it over.
  void NoteAt(std::int64_t ticks, GameRecord::Event::Kind kind, std::int32_t value = 0) {
    if (round.InGame) record_.events.push_back({ticks, kind, value});
  }
  void BeginRecord();
  // The direction the rules receive from the player, recorded as the turns it makes from the
  // one before, as reaching the rules after `ticks` ticks (game/Turning.cpp).
  void Steer(Direction to, std::int64_t ticks);

  PlayView& view_;
  Clock& clock_;
  GameRecord record_;
  const std::vector<TimeOfDay>* recordedSeeds_ = nullptr;
  std::size_t nextSeed_ = 0;
  bool seedsRanOut_ = false;
};

}  // namespace wyrm
