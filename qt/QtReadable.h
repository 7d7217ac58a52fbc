// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/OwnedWindow.h"

namespace wyrm {

// What a screen reader finds in the game's windows, whose boards and tables are pictures:
// the game view and an owned window's key area are canvases with a name and a description
// in words, an owned window is a window, and a drawn table has a line of text over each of
// its rows.

// Gives the game's own widget classes their roles; once, before the first of them is made.
void InstallAccessibleRoles();

// The description of `widget` becomes `description`, and a screen reader hears the change.
void Describe(QWidget& widget, std::string_view description);
// The same, heard also when the description already was `words`: the answer to a key that
// changed nothing (an arrow at its bound, a refused key, a second undo of as many cells).
void Announce(QWidget& widget, std::string_view words);

// The part of an owned window the keyboard stands on (the editor's grid). It paints nothing,
// so the window's picture shows through; the mouse goes through it to the window, and the
// keys it does not use (all of them) go on to the window too.
class KeyAreaWidget : public QWidget {
  Q_OBJECT

 public:
  KeyAreaWidget(QWidget& window, const KeyArea& area);
};

// Puts `lines` over `window`'s picture as text a screen reader reads, in place of the lines
// given before: one static text a line, invisible, in the line's rectangle.
void SetReadableLines(QWidget& window, const std::vector<ReadableLine>& lines);

}  // namespace wyrm
