// The real program, put together exactly as app/main.cpp does it, with a PlayScript that
// plays it by keys for a measured run. scripts/bench starts it in a folder holding the
// shipped standard.set, with WYRM_TRACE naming the event log.
// Usage: wyrm_bench_play SECONDS
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/PlayScript.h"
#include "game/GameWindow.h"
#include "platform/PosixFileStore.h"
#include "platform/SystemClock.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtTrace.h"

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  if (seconds <= 0 || !wyrm::trace::On()) {
    std::fputs("usage: WYRM_TRACE=LOG wyrm_bench_play SECONDS\n", stderr);
    return 1;
  }

  QApplication app(argc, argv);
  wyrm::SetUpApplication(app);

  wyrm::PosixFileStore files;
  wyrm::SystemClock clock;
  wyrm::QtMainWindow window;
  wyrm::QtDialogs dialogs(window);
  wyrm::GameWindow game(wyrm::Platform{window, dialogs, files, clock});
  window.Attach(game);
  wyrm::bench::PlayScript script(window, game, seconds);

  game.OnSetUp();
  window.show();
  return app.exec();
}
