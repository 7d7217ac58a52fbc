// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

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

// A terminal on a machine without a sound card: the audio layer under the sound library
// would write its failures there at every try; the player reads one line of ours instead.
TEST(QtSoundTest, WithoutASoundDeviceTheTerminalGetsOneLineAndNothingOfTheAudioLayer) {
  TestApp();
  if (!Loaded(QtSound::kLibrary)) {
    void* probe = dlopen(QtSound::kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!probe) GTEST_SKIP() << "no sound library on this machine";
    dlclose(probe);
  }
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) GTEST_SKIP() << "no ALSA on this machine";
  dlclose(alsa);
  // ALSA with a configuration that knows no sound device, whatever this machine has.
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("asound.conf"));
  QFile(config).open(QIODevice::WriteOnly);
  setenv("CANBERRA_DRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", config.toLocal8Bit().constData(), 1);

  const QString log = folder.filePath(QStringLiteral("stderr"));
  std::fflush(stderr);
  const int terminal = dup(2);
  const int file = open(log.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, 2);
  auto said = [&] {
    QFile read(log);
    read.open(QIODevice::ReadOnly);
    return read.readAll().toStdString();
  };
  {
    QtSound sound;
    sound.Beep();
    QElapsedTimer waited;
    waited.start();
    while (said().find(QtSound::kNoSoundLine) == std::string::npos && waited.elapsed() < 20000)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sound.Beep();  // silent now, and nothing more said
    sound.Beep();
  }
  std::fflush(stderr);
  dup2(terminal, 2);
  close(terminal);
  close(file);
  unsetenv("CANBERRA_DRIVER");
  unsetenv("ALSA_CONFIG_PATH");
  EXPECT_EQ(said(), QtSound::kNoSoundLine);
}

}  // namespace
}  // namespace wyrm::test
