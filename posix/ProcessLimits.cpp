// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/ProcessLimits.h"

#include <sys/resource.h>

#include <csignal>

namespace wyrm {

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  // Refused only where the hard limit is beyond what the kernel allows (fs.nr_open); the
  // limit then simply stays as it was.
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace wyrm
