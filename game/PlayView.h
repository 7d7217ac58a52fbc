// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/Snake.h"

namespace wyrm {

// What the rules tell the player as they play. The rules change the grid, the snake and the
// counters, then name here what changed; the game window's view (ui/) owns the surface, the
// cell size and the sprite tables and draws exactly that, so the screen changes tick by tick
// and a rule never touches a pixel. Tests may listen in with their own view.
class PlayView {
 public:
  virtual ~PlayView() = default;

  // A playfield cell now shows `code`: an apple, a wall, or a plain cell for anything else.
  virtual void CellChanged(int x, int y, CellCode code) = 0;
  // A new snake of one segment stands at (x, y).
  virtual void SnakeBorn(int x, int y) = 0;
  // The head moved on from `neck`, which is now a body segment bent as the two directions say.
  virtual void HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                         std::int32_t gameTime) = 0;
  // `tail` is the new tail, facing the segment ahead of it.
  virtual void TailMoved(const SnakeSegment& tail, std::int32_t gameTime) = 0;
  // Apple icon n in the panel is shown or gone.
  virtual void AppleIconChanged(int n, bool shown) = 0;
  // The timer bar is full again, or lost its latest step.
  virtual void TimerBarFull() = 0;
  virtual void TimerBarShrunk() = 0;
  // A panel line's value changed.
  virtual void ShowTopScore() = 0;
  virtual void ShowScore() = 0;
  virtual void ShowTime() = 0;
  // The snake ate an apple: the player hears it.
  virtual void AppleEaten() = 0;
};

}  // namespace wyrm
