// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WindowHost.h"

namespace wyrm {

// A tick of game time, as the window's timer brings it.
inline constexpr int kTickMs = 50;

// The game's tick timer, kept by the id the window gave it. Started while it runs, it starts
// afresh (its next tick a whole interval away), and there is never a second one.
class GameTimer {
 public:
  explicit GameTimer(WindowHost& window) : window_(window) {}

  void Start(int intervalMs) {
    Stop();
    id_ = window_.StartTimer(intervalMs);
  }
  void Stop() {
    if (id_ != 0) window_.StopTimer(id_);
    id_ = 0;
  }

 private:
  WindowHost& window_;
  int id_ = 0;  // 0: not running
};

}  // namespace wyrm
