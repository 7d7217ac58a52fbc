// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace wyrm {

class QtDialogs;
class QtMainWindow;

// Ends the program in order when asked from outside the window: SIGTERM, SIGINT and SIGHUP
// (each unless it was ignored when the program started, as nohup leaves SIGHUP), and the
// desktop session's end (Qt's commit-data and save-state requests). The game then
// stops and the window's shutdown writes what has not reached its files, trying again for a
// few seconds where a write fails. The program exits with status 0 when all was written, and
// with 1 when a change the player confirmed could not be (named on standard error). Only the
// session manager may let the game ask its save question; a signal has no one to answer it.
//
// A signal handler may do almost nothing safely: it writes the signal's number to a pipe, and
// a socket notifier on the pipe's other end runs the shutdown on the event loop.
class QtEndRequests : public QObject {
 public:
  QtEndRequests(QtMainWindow& window, QtDialogs& dialogs);
  ~QtEndRequests() override;

  // Ends the program; `mayAsk` lets the game ask its questions on the way.
  void End(bool mayAsk);

 private:
  void SessionEnding(QSessionManager& manager);
  // Closes the window once no dialog of the game is open any more: each open one is cancelled,
  // and the close waits until its nested loop has returned.
  void CloseWhenFree();

  QtMainWindow& window_;
  QtDialogs& dialogs_;
  QSocketNotifier* notifier_ = nullptr;
  bool ending_ = false;
};

}  // namespace wyrm
