// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdio>

namespace wyrm::trace {

// An opt-in event log for measuring the running program from outside (scripts/bench): with
// WYRM_TRACE=<path> in the environment the back end writes one line per event to that file,
// "<event> <CLOCK_MONOTONIC ns> <value>": "paint" with the area it repainted and "tick" with
// the time the game took for the tick. Without the variable each hook is one test of a null
// pointer, and the game behaves the same either way. The lines are buffered; the first
// frame's line is flushed at once, the rest when the program ends.

// The open log, or null when tracing is off.
extern std::FILE* const file;

inline bool On() {
  return file != nullptr;
}
std::int64_t Now();
void Write(const char* event, std::int64_t at, std::int64_t value);

}  // namespace wyrm::trace
