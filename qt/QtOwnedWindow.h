// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/OwnedWindow.h"
#include "qt/QtSurface.h"

namespace wyrm {

// The desktop window of an owned window (board editor, top scores): a fixed-size top-level
// window that belongs to the game window, stays with it and goes away with it. It paints
// from its surface's image and forwards the mouse and its buttons to the game's object.
class OwnedWindowWidget : public QWidget {
  Q_OBJECT

 public:
  OwnedWindowWidget(QWidget* owner, const OwnedWindowLook& look, OwnedWindowEvents& events,
                    QtSurface& surface);

  // Erases the client area with the background and lets the game paint it, shown at once.
  void Repaint();
  // From now on every exposure of the window on the screen (shown, uncovered) lets the game
  // paint it afresh: what it shows may have changed while the window was hidden, as the
  // table of a top scores window does when another one resets it.
  void PaintOnExposure();
  // The closing steps, once: the window disappears, is deleted later, and the game hears
  // OnClosed. Nothing reaches the game afterwards.
  void Finish();
  // The game's object is going away without a close: forget it and the surface.
  void Detach();

  bool finished() const { return events_ == nullptr; }
  // The part the keyboard stands on, if the window has one.
  QWidget* keyArea() const { return keyArea_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool Inside(QMouseEvent* event) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The image drawn anew from the game, not yet shown.
  void Redraw();

  OwnedWindowEvents* events_;
  QtSurface* surface_;
  QColor background_;
  bool closeBox_;
  QPushButton* defaultButton_ = nullptr;
  std::vector<QPushButton*> buttons_;
  QWidget* keyArea_ = nullptr;
};

// The game's handle on an owned window. It keeps the surface, so drawing through it stays
// safe even after the desktop window is gone; destroying it takes the window away unheard.
class QtOwnedWindow : public OwnedWindow {
 public:
  QtOwnedWindow(QWidget* owner, const OwnedWindowLook& look, OwnedWindowEvents& events);
  ~QtOwnedWindow() override;

  Surface& ClientSurface() override { return *surface_; }
  void Repaint() override;
  void Raise() override;
  void Close() override;
  void SetReadableLines(const std::vector<ReadableLine>& lines) override;
  void DescribeKeyArea(std::string_view description) override;
  void AnnounceInKeyArea(std::string_view words) override;

  OwnedWindowWidget* widget() const { return widget_; }

 private:
  std::unique_ptr<QtSurface> surface_;
  QPointer<OwnedWindowWidget> widget_;
};

}  // namespace wyrm
