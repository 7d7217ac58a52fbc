// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <Qt>
#include <cstdint>

namespace wyrm {
class GameWindow;
class QtMainWindow;
}  // namespace wyrm

namespace wyrm::bench {

// Plays the real program for a measured run, from inside its own process, by sending it key
// events as a player would type them: Alt+P and G open Play > Set up Game, Shift+Tab and
// three Spaces raise the level from 7 to 10, Return closes the dialog, Alt+P and N start a
// New Game, and from then on the autopilot's Left and Right keys steer. The game plays for
// the given time while the figures of the run go to the event log; then the program ends.
// It watches the game's timer events only to steer just before each tick and to read the
// game's clock; it changes nothing of the game but through keys.
class PlayScript : public QObject {
 public:
  PlayScript(QtMainWindow& window, GameWindow& game, int seconds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settled();
  // Alt+P, then the item's mnemonic; `next` runs a step later, also while a dialog is open.
  void OpenPlayMenu(Qt::Key item, void (PlayScript::*next)());
  void ChooseLevel10();
  void BeginMeasuring();
  void EndMeasuring();
  void BeforeTick();
  [[noreturn]] void Fail(const char* what);

  QtMainWindow& window_;
  GameWindow& game_;
  int seconds_;
  bool painted_ = false;
  bool measuring_ = false;
  std::int64_t pilotNanos_ = 0;
  std::int64_t keys_ = 0;
  std::int64_t ticks_ = 0;
  int lastState_ = -1;  // 0 no game, 1 countdown, 2 play, 3 ending
  // The game's clock in ticks read just before the first and the latest measured tick.
  std::int64_t firstTickAt_ = 0, firstGameTicks_ = -1;
  std::int64_t lastTickAt_ = 0, lastGameTicks_ = -1;
};

}  // namespace wyrm::bench
