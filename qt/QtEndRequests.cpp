// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtEndRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"

namespace wyrm {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How soon a close that waits for a dialog to go looks again.
constexpr int kRetryMs = 10;

// The pipe lives as long as the process: a signal may come at any moment, even while an
// instance is being made or taken down.
int endPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int signalNumber) {
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] ssize_t written = ::write(endPipe[1], &byte, 1);
  errno = saved;
}

// A signal ignored when the program was started (SIGHUP under nohup) was ignored on purpose
// by whoever started it: it stays ignored, and is neither caught nor set back to its default.
bool Ignored(int signalNumber) {
  struct sigaction current {};
  return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void SetHandlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : kSignals)
    if (!Ignored(signalNumber)) ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

QtEndRequests::QtEndRequests(QtMainWindow& window, QtDialogs& dialogs)
    : window_(window), dialogs_(dialogs) {
  if (endPipe[0] < 0 && ::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) endPipe[0] = -1;
  if (endPipe[0] >= 0) {
    notifier_ = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      unsigned char bytes[16];
      while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
      }
      End(false);
    });
    SetHandlers(OnEndSignal);
  }
  auto* app = qGuiApp;
  connect(app, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager) { SessionEnding(manager); });
  connect(app, &QGuiApplication::saveStateRequest, this,
          [this](QSessionManager& manager) { SessionEnding(manager); });
}

QtEndRequests::~QtEndRequests() {
  // With no program left to end in order, a signal does what it always does.
  if (notifier_) SetHandlers(SIG_DFL);
}

void QtEndRequests::SessionEnding(QSessionManager& manager) {
  // A question may only be asked when the session manager gives the game its turn; it waits
  // for the answer until release.
  bool mayAsk = !dialogs_.QuestionOpen() && manager.allowsInteraction();
  End(mayAsk);
  if (mayAsk) manager.release();
}

void QtEndRequests::End(bool mayAsk) {
  if (!mayAsk) dialogs_.AnswerAlone();
  if (ending_) return;
  ending_ = true;
  CloseWhenFree();
}

void QtEndRequests::CloseWhenFree() {
  if (dialogs_.QuestionOpen()) {
    // Inside a dialog's loop, the game is in the middle of the command that opened it: that
    // command finishes with the dialog cancelled, and only then is the window closed.
    dialogs_.AnswerAlone();
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
        dialog->reject();
    QTimer::singleShot(kRetryMs, this, [this] { CloseWhenFree(); });
    return;
  }
  // The command in progress may have closed the window itself (Quit): the shutdown runs once.
  // Nothing is asked on the way out: what the player has not confirmed is not stored.
  window_.CloseUnasked();
  QCoreApplication::quit();
}

}  // namespace wyrm
