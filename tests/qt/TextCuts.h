// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

namespace wyrm::test {

// The text a label or button cuts, measured against the room it gives it (a wrapping label's
// height, a one-line label's width, the inside of a button's frame); empty where it shows it
// all.
inline std::string CutText(QWidget& control) {
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    bool cut = label->wordWrap()
                   ? label->heightForWidth(label->width()) > label->height()
                   : label->fontMetrics().horizontalAdvance(label->text()) > label->width();
    return cut ? label->text().toStdString() : std::string();
  }
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    bool cut = button->fontMetrics().horizontalAdvance(button->text()) > room.width();
    return cut ? button->text().toStdString() : std::string();
  }
  return {};
}

}  // namespace wyrm::test
