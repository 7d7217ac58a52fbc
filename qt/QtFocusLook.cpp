// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtFocusLook.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace wyrm {
namespace {

class FocusLookStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // The button as the style draws it without the keyboard: its frame then says only
    // whether it is the default.
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    if (!(button->state & State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(button->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    // Well inside the frame, apart from it.
    painter->drawRect(button->rect.adjusted(3, 3, -4, -4));
    painter->restore();
  }
};

}  // namespace

void InstallFocusLook() {
  if (dynamic_cast<FocusLookStyle*>(QApplication::style())) return;
  // Around the style the desktop chose, whichever it is.
  QApplication::setStyle(new FocusLookStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace wyrm
