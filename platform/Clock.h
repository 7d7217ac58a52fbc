// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace wyrm {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// The time of day, which reseeds the apple generator, and a steady time with a wait, for the
// few moments the game waits for another program (one still writing a file). Game time itself
// is counted in ticks.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  // Time from a fixed moment of the program's life; it never goes back.
  virtual std::chrono::milliseconds Steady() = 0;
  virtual void Sleep(std::chrono::milliseconds span) = 0;
};

}  // namespace wyrm
