// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <set>

#include "platform/WindowHost.h"
#include "qt/QtInputTime.h"
#include "qt/QtSurface.h"
#include "ui/Commands.h"

class QAction;

namespace wyrm {

class QtMainWindow;
class X11Iconic;

// The client area of the game window: it shows the surface's image and hands keys and mouse
// buttons to the main window.
class GameView : public QWidget {
  Q_OBJECT

 public:
  explicit GameView(QtMainWindow& host);
  QtSurface& surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QtMainWindow& host_;
  QtSurface surface_;
  bool refitQueued_ = false;
  bool painted_ = false;
};

// The game's main window on the desktop: caption, icon, the menu bar from the menu table,
// the client area, the window timers, and the owned windows. It holds no rule of the game:
// every desktop event goes to the WindowEvents attached to it.
class QtMainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT

 public:
  QtMainWindow();
  ~QtMainWindow() override;

  void Attach(WindowEvents& events) { events_ = &events; }

  Surface& WindowSurface() override { return view_->surface(); }
  void Repaint() override;
  int StartTimer(int intervalMs) override;
  void StopTimer(int timerId) override;
  // Minimised, or out of sight all the same: a window rolled up (shaded) by the window manager,
  // or hidden, is not exposed, and the game stands still then as it does minimised.
  bool IsMinimized() const override;
  // Full screen, or back as it was before: maximised or not.
  void SetFullScreen(bool on) override;
  std::int64_t InputTimeMs() const override { return inputTime_.LatestMs(); }
  void SetCommandEnabled(int commandId, bool enabled) override;
  bool IsCommandEnabled(int commandId) const override;
  void SetCommandEnabled(CommandId id, bool enabled) { SetCommandEnabled(Number(id), enabled); }
  bool IsCommandEnabled(CommandId id) const { return IsCommandEnabled(Number(id)); }
  void CloseWindow() override { close(); }
  // Closes the window without asking the game first, as an end asked from outside does.
  void CloseUnasked();
  // The program's exit status once the window has closed: 1 when a change the player
  // confirmed could not be written, 0 otherwise.
  int ExitStatus() const { return exitStatus_; }
  std::unique_ptr<OwnedWindow> CreateOwnedWindow(const OwnedWindowLook& look,
                                                 OwnedWindowEvents& events) override;
  void DescribeView(std::string_view description) override;

  GameView* view() const { return view_; }
  // The menu item of a command, or null.
  QAction* MenuAction(int commandId) const;
  QAction* MenuAction(CommandId id) const { return MenuAction(Number(id)); }
  bool TimerRunning(int id) const;
  bool TimerRunning() const { return !timers_.empty(); }  // any of them
  // Where dialogs are placed from: the client area's top-left on the screen.
  QPoint ClientOrigin() const;
  QColor background() const;

  // From the view.
  void KeyDown(int qtKey, bool autoRepeat);
  // Whether the game hears the key: the keys it always has, and those the player bound.
  bool ListensTo(int qtKey) const;
  void ButtonReleased(Qt::MouseButton button);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void BuildMenu();
  // Puts the keyboard back on the client area unless a menu or a modal window has it.
  void ReturnKeyboardToView();
  void ReportSize();
  // The program's state on the desktop changed: gone inactive, no window of ours has the
  // keyboard any more.
  void ApplicationStateChanged(Qt::ApplicationState state);
  SizeKind CurrentSizeKind() const;
  bool Live() const { return events_ && !destroyed_; }

  WindowEvents* events_ = nullptr;
  GameView* view_;
  std::unique_ptr<X11Iconic> x11Iconic_;
  std::map<int, QAction*> actions_;
  std::set<int> timers_;  // the game's, as StartTimer gave them
  bool destroyed_ = false;
  InputTime inputTime_;
  bool closeUnasked_ = false;
  int exitStatus_ = 0;
  bool painting_ = false;
  bool maximisedBefore_ = false;  // when the window went full screen
};

}  // namespace wyrm
