// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtTrace.h"

#include <time.h>

#include <cstdlib>
#include <cstring>

namespace wyrm::trace {
namespace {

std::FILE* OpenFromEnvironment() {
  const char* path = std::getenv("WYRM_TRACE");
  if (!path || !*path) return nullptr;
  std::FILE* log = std::fopen(path, "w");
  // Big enough that a minute of play never writes in the middle of a tick.
  if (log) std::setvbuf(log, nullptr, _IOFBF, 1 << 20);
  return log;
}

// Closes the log when the program ends, which writes out what is still buffered.
struct Closer {
  ~Closer() {
    if (file) std::fclose(file);
  }
} closer;

bool firstPaintWritten = false;

}  // namespace

std::FILE* const file = OpenFromEnvironment();

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void Write(const char* event, std::int64_t at, std::int64_t value) {
  std::fprintf(file, "%s %lld %lld\n", event, static_cast<long long>(at),
               static_cast<long long>(value));
  // Whoever waits for the first frame reads the log while the program still runs.
  if (!firstPaintWritten && std::strcmp(event, "paint") == 0) {
    firstPaintWritten = true;
    std::fflush(file);
  }
}

}  // namespace wyrm::trace
