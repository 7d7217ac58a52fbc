// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, put together by the same QtProgram as app/main.cpp, with a PlayScript that
// plays it by keys for a measured run. scripts/bench starts it in a folder holding the
// shipped standard.set, with WYRM_TRACE naming the event log.
// Usage: wyrm_bench_play SECONDS
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/PlayScript.h"
#include "qt/QtApplication.h"
#include "qt/QtMainWindow.h"
#include "qt/QtProgram.h"
#include "qt/QtTrace.h"

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  if (seconds <= 0 || !wyrm::trace::On()) {
    std::fputs("usage: WYRM_TRACE=LOG wyrm_bench_play SECONDS\n", stderr);
    return 1;
  }

  wyrm::PrepareToolkit();
  QApplication app(argc, argv);
  wyrm::SetUpApplication(app);

  wyrm::QtProgram program;
  wyrm::bench::PlayScript script(program.window, program.game, seconds);
  program.Start();
  return app.exec();
}
