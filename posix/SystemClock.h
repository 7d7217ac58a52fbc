// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

namespace wyrm {

// The machine's local time of day, and its steady time.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
  std::int64_t SteadyMs() override;
  void Wait(int ms) override;
};

}  // namespace wyrm
