// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace wyrm {

class Game;

// Where a game stands, as the player hears it.
enum class PlayState { NotPlaying, Running, Paused, Over };

// The panel's state as a screen reader gives it in place of the picture: what the panel
// shows (set, board, level, scores, time, apples, lives) and where the game stands. The game
// window takes it after each change and hands its words to the view (PlayScreen::SayState)
// when the change is one a player wants to hear, not as the time and the score run on.
struct SpokenState {
  std::string setName;
  bool setLoaded = false;
  bool boardShown = false;
  int boardNumber = 0;
  int boardCount = 0;
  int level = 0;
  std::int32_t score = 0;
  std::int32_t topScore = 0;
  std::int32_t time = 0;
  int applesToEat = 0;  // none left in a game: the exit is open
  int lives = 0;        // as the panel's icons count them: the one in play and those in reserve
  PlayState play = PlayState::NotPlaying;
  // Boards begun so far: a board replayed after a crash is said again even when the count of
  // lives is all that changed, and that already was.
  int boardsBegun = 0;
};

// `paused`: a game in play waits for the player.
SpokenState SpokenStateOf(const Game& game, bool paused, int boardsBegun);

// "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, 7 apples to eat,
// 3 lives, paused".
std::string SpokenText(const SpokenState& state);

// Whether going from `before` to `now` is worth saying: anything but the time, the score and
// the top score alone, which change with every second and every segment leaving by the exit.
bool WorthSaying(const SpokenState& before, const SpokenState& now);

}  // namespace wyrm
