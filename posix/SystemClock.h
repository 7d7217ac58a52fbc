// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

namespace wyrm {

// The machine's local time of day, and its monotonic clock.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
  std::chrono::milliseconds Steady() override;
  void Sleep(std::chrono::milliseconds span) override;
};

}  // namespace wyrm
