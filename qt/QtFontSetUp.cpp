// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtFontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <optional>

#include "posix/EagerThread.h"

namespace wyrm {
namespace {

// Joined at the latest when the program ends, so no thread outlives main.
std::optional<EagerThread>& SetUp() {
  static std::optional<EagerThread> setUp;
  return setUp;
}

}  // namespace

void StartFontSetUp() {
  std::optional<EagerThread>& setUp = SetUp();
  if (setUp) return;
  // A failure, or no thread, is left for the toolkit, which calls FcInit itself and reports
  // a failure its own way.
  setUp.emplace([] { FcInit(); });
}

void FinishFontSetUp() {
  if (SetUp()) SetUp()->Join();
}

}  // namespace wyrm
