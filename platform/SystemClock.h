#pragma once

#include "platform/Clock.h"

namespace wyrm {

// The machine's local time of day.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
};

}  // namespace wyrm
