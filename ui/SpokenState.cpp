// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SpokenState.h"

#include <tuple>

#include "boards/SetName.h"
#include "ui/PlayScreen.h"

namespace wyrm {
namespace {

// Turns the state of a game into one spoken line and passes it to the window when it differs
// enough from the last one said. SayState takes a snapshot, compares it with the one it kept and,
// if the change is worth saying, keeps the new one and sends its text. Snapshots hold plain
// values, so comparing them needs nothing more from the game.
std::string Counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Ties references, not copies, so the result must not outlive `s`. A field left out here never
// causes speech by itself.
auto Salient(const SpokenState& s) {
  return std::tie(s.setName, s.setLoaded, s.boardShown, s.boardNumber, s.boardCount, s.level,
                  s.applesToEat, s.lives, s.play, s.boardsBegun);
}

}  // namespace

SpokenState SpokenStateOf(const Game& game, bool paused, int boardsBegun) {
  SpokenState s;
  s.setLoaded = game.loaded.SetLoaded;
  s.setName = SetNameOfPath(game.loaded.SetPath);
  s.boardCount = game.loaded.Boards.Count();
  if (game.loaded.ShownBoard != nullptr && s.boardCount > 0) {
    s.boardShown = true;
    s.boardNumber = game.loaded.ShownBoard->Number;
  }
  s.level = game.round.Level;
  s.score = game.round.Score;
  s.topScore = game.round.TopScore;
  s.time = game.round.GameTime;
  // The game's count is one below the spoken one: -1 gives 0, which SpokenText words as an open
  // exit.
  s.applesToEat = game.field.ApplesLeft + 1;
  s.lives = game.round.Lives + 1;
  // Out of play, the game's own count of lives decides: -1 is game over, 0 or more is not playing.
  if (game.round.InGame)
    s.play = paused ? PlayState::Paused : PlayState::Running;
  else
    s.play = game.round.Lives < 0 ? PlayState::Over : PlayState::NotPlaying;
  s.boardsBegun = boardsBegun;
  return s;
}

std::string SpokenText(const SpokenState& s) {
  if (!s.setLoaded) return "no board set";
  std::string text = s.setName.empty() ? "unnamed set" : s.setName;
  if (s.boardShown)
    text += ", board " + std::to_string(s.boardNumber) + " of " + std::to_string(s.boardCount);
  else
    text += ", no boards";
  text += ", level " + std::to_string(s.level);
  text += ", score " + std::to_string(s.score);
  text += ", top score " + std::to_string(s.topScore);
  text += ", time " + std::to_string(s.time);
  const bool inGame = s.play == PlayState::Running || s.play == PlayState::Paused;
  if (inGame) {
    text += s.applesToEat > 0 ? ", " + Counted(s.applesToEat, "apple to eat", "apples to eat")
                              : std::string(", exit open");
    text += ", " + Counted(s.lives, "life", "lives");
  }
  switch (s.play) {
    case PlayState::NotPlaying:
      return text + ", not playing";
    case PlayState::Running:
      return text;
    case PlayState::Paused:
      return text + ", paused";
    case PlayState::Over:
      return text + ", game over";
  }
  return text;
}

bool WorthSaying(const SpokenState& before, const SpokenState& now) {
  return Salient(before) != Salient(now);
}

void PlayScreen::SayState() {
  SpokenState now = SpokenStateOf(game_, game_.IsPaused(), boardsBegun_);
  if (said_ && !WorthSaying(*said_, now)) return;
  // Kept only when spoken: a skipped score change leaves the older snapshot, so the next
  // comparison is with what was last said.
  said_ = now;
  window_.DescribeView(SpokenText(now));
}

}  // namespace wyrm
