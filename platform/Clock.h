// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace wyrm {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// The time of day, which reseeds the apple generator. Game time itself is counted in ticks.
// Real time is for the few waits that must last a while whatever the game does (the retries
// of the writes when the program is ended from outside).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  // Milliseconds from some fixed moment, never set back.
  virtual std::int64_t SteadyMs() = 0;
  // Returns once `ms` milliseconds have passed.
  virtual void Wait(int ms) = 0;
};

}  // namespace wyrm
