// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <functional>

namespace wyrm {

// The status the program exits with when it ran out of memory and ended for it.
inline constexpr int kOutOfMemoryStatus = 3;

// The program's application object. Qt carries no exception through its event loop: one that
// leaves an event handler ends the program by std::terminate (SIGABRT). The game's own reads
// and writes turn a failed allocation into a failed read or write and go on; one that strikes
// anywhere else (while that very message is shown, say) is caught here, said in one line on
// standard error, and the program ends in order, writing what it still can, with
// kOutOfMemoryStatus. The program entry and the tests' scripted player both run on this.
class QtGameApplication : public QApplication {
 public:
  QtGameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // How the program ends in order (the end on a signal), given once the program is made.
  void SetOrderlyEnd(std::function<void()> end) { end_ = std::move(end); }
  // The event loop; its status, or kOutOfMemoryStatus once memory ran out.
  int Run();

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void OutOfMemory();

  std::function<void()> end_;
  bool outOfMemory_ = false;
};

}  // namespace wyrm
