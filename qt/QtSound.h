// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace wyrm {

// The game's beep as a sound a player hears: the desktop's standard event sound from the
// freedesktop sound theme where there is one, else a short tone of our own, else the display's
// bell. It never waits for the sound to finish and is silent where there is no sound device,
// which it says in one line on standard error.
// The sound library is loaded, on a thread of the sound's own, when the first beep is played.
class QtSound {
 public:
  static constexpr const char* kLibrary = "libcanberra.so.0";
  // Said on standard error, once, when the first sound cannot be played.
  static constexpr const char* kNoSoundLine =
      "wyrmpath: no sound device can be opened, so the game plays without sound\n";

  QtSound();
  ~QtSound();
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  // Nothing, while the player has the sound off.
  void Beep();
  void SetOn(bool on) { on_ = on; }

  // The one instance the program's dialogs share.
  static QtSound& Shared();

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool on_ = true;
};

}  // namespace wyrm
