// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace wyrm {

// The window a modal dialog or message box is opened from, and where its keyboard was. Made
// just before the dialog opens, it names the dialog's owner: the window of ours that has the
// keyboard (the editor, the top scores, a dialog) when it belongs to `fallback`'s window,
// else `fallback`. When it goes, after the dialog has closed, that window is made active with
// the keyboard where it was: the window manager does not always do so (it may leave no window
// active), nor does it always go straight back to the window that had it. The handing back
// waits for the event loop, so that what the closing answer changed is described before the
// focus arrives; a dialog opened meanwhile keeps the keyboard, and gives it back in turn.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget& fallback);
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

  // The owner for the dialog.
  QWidget* owner() const { return window_; }
  // `dialog` is the one opened: as it begins to close, before its window is gone, an owner
  // other than the game window asks to be active. A window manager choosing a window for the
  // keyboard itself once the dialog has gone would choose the game window (openbox passes
  // over the game's owned windows), and the keyboard would pass through it.
  void Watch(QWidget& dialog);

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// Called as a menu of `bar` closes. A bar that has the keyboard (its menus used by keys) would
// hand it back at once, before the chosen command has run, and a screen reader would hear the
// window as it was before the command: the bar lets go of it now, and the window takes it back
// once the command is done.
void LetGoOfMenuKeyboard(QWidget& bar);

}  // namespace wyrm
