// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/RunMarks.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qt/QtTrace.h"

namespace wyrm::bench {

std::int64_t ProcessCpuMicros() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // A time of 2 s and 500 µs becomes 2,000,500.
  auto micros = [](const timeval& t) { return std::int64_t{t.tv_sec} * 1'000'000 + t.tv_usec; };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Subtract two readings only when the same thread took both.
std::int64_t ThreadCpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Gives -1 when the file cannot be opened or no VmRSS figure is read from it.
std::int64_t ResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long long kb = -1;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%lld", &kb);
  std::fclose(status);
  return kb;
}

void Mark(const char* name, std::int64_t value) {
  if (trace::On()) trace::Write(name, trace::Now(), value);
}

// CPU time is read first, so this call's memory reading is not counted in it. Both figures are
// taken even with the log off, as Mark checks that afterwards.
void MarkPhase(const char* phase) {
  Mark(("cpu_" + std::string(phase)).c_str(), ProcessCpuMicros());
  Mark(("rss_" + std::string(phase)).c_str(), ResidentKilobytes());
}

}  // namespace wyrm::bench
