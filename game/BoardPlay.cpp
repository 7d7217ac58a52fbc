// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"
#include "game/Playfield.h"

namespace wyrm {

bool Game::ResetBoard() {
  if (loaded.CurrentBoard == nullptr || loaded.Boards.IndexOf(loaded.CurrentBoard) < 0)
    return false;
  // Every path here has taken the last snake off; one left over would leave its marks.
  while (field.Head != nullptr) DropTail();

  // Play goes on a fresh copy of the board, with no apple of the board before; the new snake
  // grows four segments as it comes in, after the countdown.
  field = PlayField{};
  field.Cells = loaded.CurrentBoard->Grid;
  field.Growth = 4;
  field.Intro = true;
  loaded.ShownBoard = loaded.CurrentBoard;
  bar.BarUsed = 0;
  if (round.InGame)
    record_.boards.push_back({loaded.CurrentBoard->Number, BoardDigest(field.Cells)});
  return true;
}

bool Game::ChooseStart(std::int16_t boardNumber, std::int16_t level) {
  StartLevel = level;
  if (Board* chosen = loaded.Boards.FindNumber(boardNumber)) {
    loaded.StartBoard = chosen;
    return true;
  }
  loaded.StartBoard = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  return false;
}

void Game::PlaceSnakeAndApple() {
  NewSnake(view_, field.Segments, field.Head);
  PlaceAndDrawApple(*this);
}

void Game::ClearPlayfield() {
  if (loaded.CurrentBoard != nullptr)
    while (field.Apples)
      RemoveApple(view_, field.Apples->X, field.Apples->Y, CellCode::Empty, field);
  // Stopped between a crash into a wall and the snake's removal, the wall stays: the head
  // only stood on it.
  while (field.Head != nullptr) DropTail();
  CloseExit();
}

// --- What the window asks of the game as the player plays

void Game::Reset() {
  field = PlayField{};
  round = Round{};
  bar = TimerBar{};
  StartLevel = kFirstLevel;
  loaded.Release();
}

void Game::BeginGame(std::int32_t topScore) {
  loaded.CurrentBoard = loaded.StartBoard;
  loaded.ShownBoard = loaded.CurrentBoard;
  round = Round{.TopScore = topScore, .Level = StartLevel, .InGame = true};
  BeginRecord();
}

void Game::EndRound() {
  if (round.InGame && !record_.Ended()) {
    GameRecord::Outcome& out = record_.outcome;
    out = {.score = round.Score,
           .level = round.Level,
           .gameTime = round.GameTime,
           .ending = round.Lives < 0 ? GameRecord::Ending::Lost : GameRecord::Ending::Stopped};
    if (loaded.CurrentBoard != nullptr) out.board = loaded.CurrentBoard->Number;
  }
  round.InGame = false;
  // A stop during the countdown ends it too: the keys and buttons it held back act again.
  field.Intro = false;
  bar.BarUsed = 0;
}

void Game::FitTimerBar(std::int16_t length) {
  bar.BarLength = length;
  bar.MoveBarStep = TimerBar{}.MoveBarStep;
  bar.IntroBarStep = TimerBar{}.IntroBarStep;
  Note(GameRecord::Event::Kind::BarFitted, length);
}

}  // namespace wyrm
