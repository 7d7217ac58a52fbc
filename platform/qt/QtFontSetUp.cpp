// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtFontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace wyrm {
namespace {

// Joined at the latest when the program ends, so no thread outlives main.
struct FontSetUpThread {
  std::thread thread;
  ~FontSetUpThread() { Join(); }
  void Join() {
    if (thread.joinable()) thread.join();
  }
};

FontSetUpThread& SetUp() {
  static FontSetUpThread setUp;
  return setUp;
}

}  // namespace

void StartFontSetUp() {
  FontSetUpThread& setUp = SetUp();
  if (setUp.thread.joinable()) return;
  // A failure is left for the toolkit, which calls FcInit again and reports it its own way.
  setUp.thread = std::thread([] { FcInit(); });
}

void FinishFontSetUp() {
  SetUp().Join();
}

}  // namespace wyrm
