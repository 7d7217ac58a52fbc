// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtGameApplication.h"

#include <cstdio>
#include <new>

namespace wyrm {

int QtGameApplication::Run() {
  int status = exec();
  return outOfMemory_ ? kOutOfMemoryStatus : status;
}

bool QtGameApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
    return false;
  }
}

void QtGameApplication::OutOfMemory() {
  // Once is enough: the end itself may run short again, and then goes on with what it can.
  if (outOfMemory_) return;
  outOfMemory_ = true;
  // A literal line through unbuffered stderr needs no memory of its own.
  std::fputs("wyrmpath: out of memory; the game ends, writing what it still can\n", stderr);
  try {
    if (end_) return end_();
  } catch (const std::bad_alloc&) {
  }
  // Not even the orderly end could be begun: the event loop is left at once.
  exit(kOutOfMemoryStatus);
}

}  // namespace wyrm
