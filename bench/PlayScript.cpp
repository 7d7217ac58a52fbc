// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/PlayScript.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/Autopilot.h"
#include "bench/RunMarks.h"
#include "bench/SyntheticKeys.h"
#include "qt/QtMainWindow.h"
#include "qt/QtTrace.h"
#include "ui/GameWindow.h"

namespace wyrm::bench {
namespace {

// Time for the desktop to settle after the first frame before memory is read, and between
// the steps of the menu script.
constexpr int kSettleMs = 1000;
constexpr int kStepMs = 300;
constexpr int kGamePeriodMs = 50;

std::int64_t GameTicks(const GameWindow& game) {
  return std::int64_t{game.game().round.GameTime} * 20 + game.game().round.SecondTicks;
}

}  // namespace

PlayScript::PlayScript(QtMainWindow& window, GameWindow& game, int seconds)
    : window_(window), game_(game), seconds_(seconds) {
  QApplication::instance()->installEventFilter(this);
}

void PlayScript::Fail(const char* what) {
  std::fprintf(stderr, "wyrm_bench_play: %s\n", what);
  if (QWidget* modal = QApplication::activeModalWidget())
    std::fprintf(stderr, "  a dialog is open: \"%s\"\n", qPrintable(modal->windowTitle()));
  if (trace::On()) std::fflush(trace::file);
  std::_Exit(2);
}

bool PlayScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_ && watched == window_.view()) {
    painted_ = true;
    QTimer::singleShot(kSettleMs, this, [this] { Settled(); });
  } else if (event->type() == QEvent::Timer) {
    auto* timer = qobject_cast<QTimer*>(watched);
    if (timer && !timer->isSingleShot() && timer->interval() == kGamePeriodMs) BeforeTick();
  }
  return false;
}

void PlayScript::Settled() {
  MarkPhase("settled");
  Mark("client_w", window_.view()->width());
  Mark("client_h", window_.view()->height());
  OpenPlayMenu(Qt::Key_G, &PlayScript::ChooseLevel10);
}

void PlayScript::OpenPlayMenu(Qt::Key item, void (PlayScript::*next)()) {
  // Shortcuts only reach the active window. A click would make it active; with no window
  // manager to do that, ask the display server and let it answer first.
  if (QApplication::activeWindow() != &window_) {
    window_.activateWindow();
    QTimer::singleShot(kStepMs, this, [this, item, next] {
      if (QApplication::activeWindow() != &window_) Fail("the window did not become active");
      OpenPlayMenu(item, next);
    });
    return;
  }
  PressKey(window_.view(), Qt::Key_P, Qt::AltModifier, QStringLiteral("p"));
  QTimer::singleShot(kStepMs, this, [this, item, next] {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) Fail("Alt+P did not open the Play menu");
    // The item's command may open a dialog that stays open until the next step answers it.
    QTimer::singleShot(kStepMs, this, [this, next] { (this->*next)(); });
    PressKey(menu, item, Qt::NoModifier, QKeySequence(item).toString().toLower());
  });
}

void PlayScript::ChooseLevel10() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || dialog->windowTitle() != QStringLiteral("Game Setup"))
    Fail("Play > Set up Game opened no set-up dialog");
  // The keyboard starts on Ok; the level's ">" is the control before it. Level 7 to 10.
  PressKey(dialog->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  for (int i = 0; i < 3; ++i) PressKey(dialog->focusWidget(), Qt::Key_Space, Qt::NoModifier, " ");
  QTimer::singleShot(kStepMs, this, [this] {
    if (QApplication::activeModalWidget()) Fail("a dialog is open after the set-up dialog");
    if (game_.game().StartLevel != 10) Fail("the set-up dialog did not choose level 10");
    OpenPlayMenu(Qt::Key_N, &PlayScript::BeginMeasuring);
  });
  PressKey(dialog->focusWidget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

void PlayScript::BeginMeasuring() {
  if (QApplication::activeModalWidget()) Fail("a dialog is open after New Game");
  if (!game_.game().round.InGame) Fail("Play > New Game started no game");
  if (game_.game().round.Level != 10) Fail("the game does not play at level 10");
  Mark("level", game_.game().round.Level);
  MarkPhase("play_start");
  Mark("play_start", 0);
  measuring_ = true;
  QTimer::singleShot(seconds_ * 1000, this, [this] { EndMeasuring(); });
}

void PlayScript::EndMeasuring() {
  measuring_ = false;
  // A game lost on the way ends the ticks, and the figures would not be of play.
  if (!game_.game().round.InGame) Fail("the game was lost before the run ended; run it again");
  Mark("play_end", 0);
  MarkPhase("play_end");
  Mark("pilot_ns", pilotNanos_);
  Mark("keys", keys_);
  Mark("ticks", ticks_);
  Mark("level_end", game_.game().round.Level);
  Mark("lives_end", game_.game().round.Lives);
  Mark("score_end", game_.game().round.Score);
  if (trace::On() && firstGameTicks_ >= 0) {
    trace::Write("gameticks_first", firstTickAt_, firstGameTicks_);
    trace::Write("gameticks_last", lastTickAt_, lastGameTicks_);
  }
  // Straight out, as a kill would: closing the window would offer to save the game.
  QCoreApplication::exit(0);
}

void PlayScript::BeforeTick() {
  if (measuring_) {
    std::int64_t now = trace::Now();
    if (firstGameTicks_ < 0) firstTickAt_ = now, firstGameTicks_ = GameTicks(game_);
    lastTickAt_ = now;
    lastGameTicks_ = GameTicks(game_);
    ++ticks_;
  }
  // What the coming tick does, so the log can tell play from countdowns and endings.
  int state = !game_.game().round.InGame  ? 0
              : game_.game().field.Intro  ? 1
              : game_.game().field.Ending ? 3
                                          : 2;
  if (state != lastState_) Mark("state", lastState_ = state);
  if (!InPlay(game_)) return;
  std::int64_t start = ThreadCpuNanos();
  Turn turn = ChooseTurn(game_);
  if (turn != Turn::None) {
    PressKey(window_.view(), turn == Turn::Left ? Qt::Key_Left : Qt::Key_Right);
    ++keys_;
  }
  pilotNanos_ += ThreadCpuNanos() - start;
}

}  // namespace wyrm::bench
