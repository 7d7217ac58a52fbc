// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace wyrm::bench {

// A key pressed and released on `widget` as the desktop would deliver it: a shortcut (menu
// mnemonics such as Alt+P) gets the first look, then the widget its press and release. This
// is what Qt's own test library does; it reaches the program through the same handlers as a
// key on the keyboard, whether or not the window has the focus.
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {});

}  // namespace wyrm::bench
