// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtKeyField.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <utility>

#include "qt/QtKeys.h"

namespace wyrm {

QtKeyField::QtKeyField(QWidget* parent, Pressed pressed)
    : QLineEdit(parent), pressed_(std::move(pressed)) {
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setAlignment(Qt::AlignHCenter);
}

void QtKeyField::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> key = GameKeyOf(event->key());
  // The dialog's own keys go on to the dialog; Tab never arrives here, Qt moves the keyboard.
  if (!key || *key == Key::Escape || *key == Key::Return || *key == Key::Tab)
    return event->ignore();
  Modifiers held = Modifiers::None;
  if (event->modifiers() & Qt::AltModifier) held |= Modifiers::Alt;
  event->accept();
  // A held key is taken once.
  if (!event->isAutoRepeat()) pressed_(*key, held);
}

void QtKeyField::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}

void QtKeyField::contextMenuEvent(QContextMenuEvent* event) {
  // Nothing to copy or select: the field holds one key.
  event->accept();
}

}  // namespace wyrm
