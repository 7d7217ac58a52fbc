// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtFocusReturn.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace wyrm {
namespace {

// Whether `window` is `top` or a window owned by it, at any depth.
bool BelongsTo(const QWidget* window, const QWidget* top) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget())
    if (w == top) return true;
  return false;
}

void HandBack(QWidget* window, QWidget* focus) {
  // The answer closed the window it came from (the editor's Store Anyway): its owner has the
  // keyboard back, where it was there.
  while (window != nullptr && !window->isVisible()) {
    window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    focus = window ? window->focusWidget() : nullptr;
  }
  if (window == nullptr) return;
  // Another dialog opened after this one (a question that follows an answer): it has the
  // keyboard now, and hands it back itself.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != window) return;
  if (focus != nullptr && focus->window() == window && focus->isVisibleTo(window) &&
      focus->isEnabled() && focus != window->focusWidget())
    focus->setFocus(Qt::ActiveWindowFocusReason);
  if (!window->isActiveWindow()) window->activateWindow();
}

}  // namespace

void LetGoOfMenuKeyboard(QWidget& bar) {
  if (QApplication::focusWidget() == &bar) bar.clearFocus();
}

FocusReturn::FocusReturn(QWidget& fallback) {
  QWidget* top = fallback.window();
  QWidget* active = QApplication::activeWindow();
  QWidget* window =
      active != nullptr && active->isVisible() && BelongsTo(active, top) ? active : top;
  window_ = window;
  focus_ = window->focusWidget();
}

void FocusReturn::Watch(QWidget& dialog) {
  // The game window is the manager's own choice anyway, or no window at all, which the
  // handing back mends; asked for at once, it would also take the keyboard between a question
  // and the one that follows it.
  if (!window_ || !window_->parentWidget()) return;
  dialog.winId();  // its native window, to hear when it begins to go
  // The dialog is the window's own, so the window outlives the connection.
  QWidget* window = window_;
  QObject::connect(dialog.windowHandle(), &QWindow::visibleChanged, &dialog, [window](bool shown) {
    if (!shown && window->isVisible()) window->activateWindow();
  });
}

FocusReturn::~FocusReturn() {
  if (!window_) return;
  // Held by the game window, which outlives the others: a window the answer closed may be
  // gone by then, and its owner has the keyboard back instead.
  QWidget* top = window_;
  while (top->parentWidget() != nullptr) top = top->parentWidget()->window();
  QTimer::singleShot(0, top, [top, window = std::move(window_), focus = std::move(focus_)] {
    HandBack(window ? window.data() : top, focus);
  });
}

}  // namespace wyrm
