// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <functional>

#include "platform/Keys.h"

namespace wyrm {

// A template dialog's key field: it shows a key's name (read by a screen reader as its value)
// and hands the next key pressed in it to `pressed`, with Alt if held. Tab, Return and Escape
// keep their meaning in the dialog, and a modifier alone waits for its key; a key we do not
// name is not taken.
class QtKeyField : public QLineEdit {
  Q_OBJECT

 public:
  using Pressed = std::function<void(Key key, Modifiers held)>;
  QtKeyField(QWidget* parent, Pressed pressed);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  Pressed pressed_;
};

}  // namespace wyrm
