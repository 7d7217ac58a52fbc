// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/SystemClock.h"

#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace wyrm {

// Gives the local time of day from the system clock, which can be set back, and a separate
// millisecond count that never runs backwards.
TimeOfDay SystemClock::Now() {
  timeval now{};
  ::gettimeofday(&now, nullptr);
  std::tm local{};
  ::localtime_r(&now.tv_sec, &local);
  // Microseconds are cut down, not rounded, to hundredths from 0 to 99: 987654 gives 98.
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 10000)};
}

// The count starts at an arbitrary point, so only the difference between two readings means
// anything.
std::chrono::milliseconds SystemClock::Steady() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::Sleep(std::chrono::milliseconds span) {
  std::this_thread::sleep_for(span);
}

}  // namespace wyrm
