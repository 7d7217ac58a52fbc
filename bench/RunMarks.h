// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace wyrm::bench {

// The figures a measured run records about itself, written as extra lines of the event log
// (qt/QtTrace.h) that scripts/bench reads after the run.

// CPU time of the whole process so far, user and system, in microseconds.
std::int64_t ProcessCpuMicros();
// CPU time of the calling thread so far, in nanoseconds.
std::int64_t ThreadCpuNanos();
// Resident memory of the process now, in kilobytes (VmRSS).
std::int64_t ResidentKilobytes();

// One line "<name> <now ns> <value>" in the event log; nothing when the log is off.
void Mark(const char* name, std::int64_t value);

// rss_<phase> and cpu_<phase>: the memory and CPU time at the start or end of the play.
void MarkPhase(const char* phase);

}  // namespace wyrm::bench
