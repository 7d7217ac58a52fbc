// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtInputTime.h"

#include <QCoreApplication>
#include <QInputEvent>

namespace wyrm {

InputTime::InputTime() {
  QCoreApplication::instance()->installEventFilter(this);
}

InputTime::~InputTime() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputTime::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // An event made by code carries no time; it leaves the last one standing.
      if (auto stamp = static_cast<QInputEvent*>(event)->timestamp(); stamp != 0)
        latestMs_ = static_cast<std::int64_t>(stamp);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wyrm
