#pragma once

#include <QObject>
#include <cstdint>

namespace wyrm {
class GameWindow;
class QtMainWindow;
}  // namespace wyrm

namespace wyrm::bench {

// Plays the real program for a measured run, from inside its own process, by sending it key
// events: Alt+P and S open Play > Saved Game, the file dialog gets "bench.sav" typed and
// Return (a saved game at level 10 that scripts/bench put in the folder), and from then on
// the autopilot's Left and Right keys steer. Once the game runs at level 10 it plays for
// the given time and records the figures of the run in the event log; then the program
// ends. It watches the game's timer events only to steer just before each tick and to read
// the game's clock; it changes nothing of the game but through keys.
class PlayScript : public QObject {
 public:
  PlayScript(QtMainWindow& window, GameWindow& game, int seconds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settled();
  void OpenPlayMenu();
  void ChooseSavedGame();
  void TypeSavedGameName();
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
  // The game's clock in ticks read just before the first and the latest measured tick.
  std::int64_t firstTickAt_ = 0, firstGameTicks_ = -1;
  std::int64_t lastTickAt_ = 0, lastGameTicks_ = -1;
};

}  // namespace wyrm::bench
