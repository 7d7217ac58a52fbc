#include "platform/qt/QtSound.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>
#include <cmath>
#include <cstdint>

#ifdef WYRM_HAVE_CANBERRA
#include <canberra.h>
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

}  // namespace

struct QtSound::State {
#ifdef WYRM_HAVE_CANBERRA
  ca_context* context = nullptr;
  bool themeHasSound = true;
  bool silent = false;
  QTemporaryFile tone;
#endif
};

QtSound::QtSound() : state_(std::make_unique<State>()) {
#ifdef WYRM_HAVE_CANBERRA
  if (ca_context_create(&state_->context) != CA_SUCCESS) state_->context = nullptr;
  if (state_->context &&
      ca_context_change_props(state_->context, CA_PROP_APPLICATION_NAME, "WyrmPath",
                              CA_PROP_APPLICATION_ID, "wyrmpath", nullptr) != CA_SUCCESS) {
    // Properties are a courtesy to the sound server; the sound plays without them.
  }
#endif
}

QtSound::~QtSound() {
#ifdef WYRM_HAVE_CANBERRA
  if (state_->context) ca_context_destroy(state_->context);
#endif
}

void QtSound::Beep() {
#ifdef WYRM_HAVE_CANBERRA
  // No device or no server: stay silent from now on rather than try again (and stall the
  // tick opening the device) at every apple.
  auto goSilent = [this] {
    ca_context_destroy(state_->context);
    state_->context = nullptr;
    state_->silent = true;
  };
  if (ca_context* c = state_->context) {
    // A beep still sounding is cut short, so quick apples at high speed do not pile up.
    ca_context_cancel(c, kBeepId);
    if (state_->themeHasSound) {
      int rc = ca_context_play(c, kBeepId, CA_PROP_EVENT_ID, "message", CA_PROP_EVENT_DESCRIPTION,
                               "WyrmPath beep", nullptr);
      if (rc == CA_SUCCESS) return;
      if (rc != CA_ERROR_NOTFOUND) return goSilent();
      state_->themeHasSound = false;
    }
    if (!state_->tone.isOpen()) {
      state_->tone.setFileTemplate(QDir::tempPath() + "/wyrmpath-beep-XXXXXX.wav");
      if (!state_->tone.open() || state_->tone.write(ToneWav()) < 0 || !state_->tone.flush())
        return;
    }
    QByteArray path = state_->tone.fileName().toLocal8Bit();
    if (ca_context_play(c, kBeepId, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr) !=
        CA_SUCCESS)
      goSilent();
    return;
  }
  if (state_->silent) return;
#endif
  QApplication::beep();
}

QtSound& QtSound::Shared() {
  static QtSound sound;
  return sound;
}

}  // namespace wyrm
