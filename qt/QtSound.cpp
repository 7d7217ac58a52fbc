// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSound.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QTemporaryFile>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <type_traits>

#ifdef WYRM_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif

namespace wyrm {
namespace {

// A 70 ms, 880 Hz tone with a soft fade, as an 8 kHz 8-bit mono WAV.
QByteArray ToneWav() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate * 70 / 1000;
  QByteArray data;
  for (int i = 0; i < kSamples; ++i) {
    double fade = std::min(1.0, std::min(i, kSamples - i) / 80.0);
    double v = std::sin(2 * M_PI * 880.0 * i / kRate) * 0.4 * fade;
    data.append(static_cast<char>(static_cast<std::uint8_t>(128 + v * 127)));
  }
  auto le32 = [](std::uint32_t v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  auto le16 = [](std::uint16_t v) {
    QByteArray b(2, 0);
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>(v >> 8);
    return b;
  };
  QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                   le32(kRate) + le32(kRate) + le16(1) + le16(8) + "data" + le32(data.size());
  return wav + data;
}

constexpr std::uint32_t kBeepId = 1;

#ifdef WYRM_HAVE_CANBERRA
// The sound library and the libraries it pulls in (codecs, a database, a module loader) take
// a good share of the program's start-up to load, and the first frame needs none of them. So
// it is opened only when the first beep is played.
struct Canberra {
  void* library = nullptr;
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_change_props) changeProps = nullptr;
  decltype(&ca_context_open) open = nullptr;
  decltype(&ca_context_play) play = nullptr;
  decltype(&ca_context_cancel) cancel = nullptr;

  bool Open() {
    library = dlopen(QtSound::kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    auto find = [this](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      return function != nullptr;
    };
    return find(create, "ca_context_create") && find(destroy, "ca_context_destroy") &&
           find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
           find(play, "ca_context_play") && find(cancel, "ca_context_cancel");
  }
};

// ALSA, under the sound library's ALSA back end, writes every failure to standard error: on a
// machine without a sound card each beep's try would put a screenful of its lines in the
// player's terminal. Its messages are turned off once the back end has loaded it; the game
// says in one line of its own that it has no sound.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void NoAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}

void SilenceAlsaMessages() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (!alsa) return;  // another back end, which does not write to the terminal
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(NoAlsaMessage);
  dlclose(alsa);
}
#endif

}  // namespace

// The sound library is opened, and every sound played, on a thread of its own: opening the
// library and the sound device takes milliseconds that no tick of the game should wait for.
// The game thread only hands over a request. Beeps asked for while one is being started are
// played as one.
struct QtSound::State {
#ifdef WYRM_HAVE_CANBERRA
  std::mutex mutex;
  std::condition_variable wake;
  bool beepWanted = false;
  bool stopping = false;
  std::thread worker;

  // Only the worker touches these.
  Canberra canberra;
  ca_context* context = nullptr;
  bool themeHasSound = true;
  QTemporaryFile* tone = nullptr;

  // What the game thread may read: the library's fate, once known.
  enum class Outcome { Unknown, Sounding, Bell, Silent };
  std::atomic<Outcome> outcome{Outcome::Unknown};

  void Run();
  Outcome Start();
  Outcome Play();
#endif
};

#ifdef WYRM_HAVE_CANBERRA
namespace {

// Without the library the display's bell rings, which only the game thread may do.
void RingBellLater() {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

}  // namespace

void QtSound::State::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return beepWanted || stopping; });
    if (stopping) break;
    beepWanted = false;
    lock.unlock();
    if (outcome == Outcome::Unknown) outcome = Start();
    if (outcome == Outcome::Sounding) {
      outcome = Play();
      if (outcome == Outcome::Silent) std::fputs(QtSound::kNoSoundLine, stderr);
    }
    if (outcome == Outcome::Bell) RingBellLater();
    lock.lock();
    // Beeps from now on no longer come here; one asked for meanwhile still rings.
    if (outcome == Outcome::Bell || outcome == Outcome::Silent) {
      if (beepWanted && outcome == Outcome::Bell) RingBellLater();
      break;
    }
  }
  lock.unlock();
  delete tone;
  if (context) canberra.destroy(context);
  // The library stays loaded: it may have started threads of its own.
}

QtSound::State::Outcome QtSound::State::Start() {
  if (!canberra.Open() || canberra.create(&context) != CA_SUCCESS) {
    context = nullptr;
    return Outcome::Bell;
  }
  // Properties are a courtesy to the sound server; the sound plays without them.
  canberra.changeProps(context, CA_PROP_APPLICATION_NAME, "WyrmPath", CA_PROP_APPLICATION_ID,
                       "wyrmpath", nullptr);
  // Opening the context loads its back end, and with it the audio layer, before any sound
  // device is tried. Should it fail, the first play tries again and says why.
  canberra.open(context);
  SilenceAlsaMessages();
  return Outcome::Sounding;
}

// No device or no server: silent from then on, rather than trying (and opening the device)
// again at every apple.
QtSound::State::Outcome QtSound::State::Play() {
  // A beep still sounding is cut short, so quick apples at high speed do not pile up.
  canberra.cancel(context, kBeepId);
  if (themeHasSound) {
    int rc = canberra.play(context, kBeepId, CA_PROP_EVENT_ID, "message", CA_PROP_EVENT_DESCRIPTION,
                           "WyrmPath beep", nullptr);
    if (rc == CA_SUCCESS) return Outcome::Sounding;
    if (rc != CA_ERROR_NOTFOUND) return Outcome::Silent;
    themeHasSound = false;
  }
  if (!tone) {
    tone = new QTemporaryFile(QDir::tempPath() + "/wyrmpath-beep-XXXXXX.wav");
    if (!tone->open() || tone->write(ToneWav()) < 0 || !tone->flush()) return Outcome::Sounding;
  }
  QByteArray path = tone->fileName().toLocal8Bit();
  if (canberra.play(context, kBeepId, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr) !=
      CA_SUCCESS)
    return Outcome::Silent;
  return Outcome::Sounding;
}
#endif

QtSound::QtSound() : state_(std::make_unique<State>()) {}

QtSound::~QtSound() {
#ifdef WYRM_HAVE_CANBERRA
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_one();
  if (state_->worker.joinable()) state_->worker.join();
#endif
}

void QtSound::Beep() {
  if (!on_) return;
#ifdef WYRM_HAVE_CANBERRA
  State::Outcome outcome;
  {
    std::lock_guard lock(state_->mutex);
    outcome = state_->outcome;
    if (outcome == State::Outcome::Unknown || outcome == State::Outcome::Sounding) {
      state_->beepWanted = true;
      if (!state_->worker.joinable()) state_->worker = std::thread([this] { state_->Run(); });
    }
  }
  if (outcome == State::Outcome::Bell) QApplication::beep();
  if (outcome == State::Outcome::Unknown || outcome == State::Outcome::Sounding)
    state_->wake.notify_one();
#else
  QApplication::beep();
#endif
}

QtSound& QtSound::Shared() {
  static QtSound sound;
  return sound;
}

}  // namespace wyrm
