// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "qt/QtSound.h"
#include "tests/qt/QtTestSupport.h"

namespace wyrm::test {
namespace {

bool Loaded(const char* library) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Taken before any test runs, so before anything could have beeped.
const bool kLoadedAtStart = Loaded(QtSound::kLibrary);

// The sound library costs start-up time, so nothing loads it until the first beep; then the
// sound's own thread does, and the beep returns at once to the game.
TEST(QtSoundTest, TheSoundLibraryIsLoadedByTheFirstBeepAndNotBefore) {
  EXPECT_FALSE(kLoadedAtStart);
  TestApp();
  if (Loaded(QtSound::kLibrary)) GTEST_SKIP() << "an earlier beep in this process loaded it";
  {
    void* probe = dlopen(QtSound::kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!probe) GTEST_SKIP() << "no sound library on this machine";
    dlclose(probe);
  }
  ASSERT_FALSE(Loaded(QtSound::kLibrary));
  QtSound sound;
  EXPECT_FALSE(Loaded(QtSound::kLibrary));
  sound.Beep();
  sound.Beep();  // while the first is being started
  QElapsedTimer waited;
  waited.start();
  while (!Loaded(QtSound::kLibrary) && waited.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(Loaded(QtSound::kLibrary));
  sound.Beep();  // and later beeps go the same way, or stay silent without a device
}

}  // namespace
}  // namespace wyrm::test
