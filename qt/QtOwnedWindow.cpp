// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtOwnedWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/Keys.h"
#include "qt/QtArt.h"
#include "qt/QtFrames.h"
#include "qt/QtReadable.h"

namespace wyrm {
namespace {

struct KeyMapping {
  int qtKey;
  Key key;
};

// The keys owned windows listen to (the editor's undo and redo, its cell cursor's moves and
// Space); every other key is left alone. Letters come by the key they type, whatever the
// keyboard's layout. A button that has the keyboard keeps the arrows and Space for itself.
constexpr KeyMapping kOwnedWindowKeys[] = {{Qt::Key_Y, Key::Y},        {Qt::Key_Z, Key::Z},
                                           {Qt::Key_Left, Key::Left},  {Qt::Key_Right, Key::Right},
                                           {Qt::Key_Up, Key::Up},      {Qt::Key_Down, Key::Down},
                                           {Qt::Key_Space, Key::Space}};

Modifiers HeldModifiers(const QKeyEvent* event) {
  Modifiers held = Modifiers::None;
  if (event->modifiers() & Qt::ShiftModifier) held |= Modifiers::Shift;
  if (event->modifiers() & Qt::ControlModifier) held |= Modifiers::Control;
  return held;
}

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

Point ClientPoint(QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  return {at.x(), at.y()};
}

FrameKind FrameOf(const OwnedWindowLook& look) {
  return look.closeBox ? FrameKind::FixedOwnedClosable : FrameKind::FixedOwned;
}

}  // namespace

OwnedWindowWidget::OwnedWindowWidget(QWidget* owner, const OwnedWindowLook& look,
                                     OwnedWindowEvents& events, QtSurface& surface)
    : QWidget(owner, FrameFor(FrameOf(look)).flags),
      events_(&events),
      surface_(&surface),
      background_(BackgroundQColor(look.background)),
      closeBox_(look.closeBox) {
  InstallAccessibleRoles();
  setObjectName(QString::fromStdString(look.objectName));
  setWindowTitle(QString::fromStdString(look.caption));
  // The frame is the window manager's, so the whole size is the client area.
  setFixedSize(look.outerWidth, look.outerHeight);
  move(look.position.x, look.position.y);
  AskForFrame(this, FrameOf(look));
  // Every move counts, with or without a button held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);

  for (const ButtonSpec& spec_button : look.buttons) {
    auto* button = new QPushButton(QString::fromStdString(spec_button.text), this);
    button->setGeometry(spec_button.rect.left, spec_button.rect.top, spec_button.rect.width,
                        spec_button.rect.height);
    button->setAutoDefault(false);
    button->setDefault(spec_button.isDefault);
    if (spec_button.isDefault) defaultButton_ = button;
    // Enter on a button is that button's, whichever it is (see eventFilter).
    button->installEventFilter(this);
    buttons_.push_back(button);
    int id = spec_button.id;
    connect(button, &QPushButton::clicked, this, [this, id] {
      if (events_) events_->OnButton(id);
    });
  }
  // The keyboard starts on the default button, never on one that changes something the
  // player did not ask to change (Reset Scores comes first in the top scores window).
  if (defaultButton_) defaultButton_->setFocus(Qt::OtherFocusReason);
  // A window with an area of its own for the keyboard (the editor's grid) starts there.
  if (look.keyArea) keyArea_ = new KeyAreaWidget(*this, *look.keyArea);
}

void OwnedWindowWidget::Redraw() {
  if (!events_ || !surface_) return;
  surface_->Fit(size(), devicePixelRatioF());
  surface_->Erase(background_);
  surface_->SetPainting(true);
  events_->OnPaint(*surface_);
  if (surface_) surface_->SetPainting(false);
}

void OwnedWindowWidget::Repaint() {
  if (!events_ || !surface_) return;
  Redraw();
  repaint();
}

void OwnedWindowWidget::PaintOnExposure() {
  if (QWindow* shown = windowHandle()) shown->installEventFilter(this);
}

bool OwnedWindowWidget::eventFilter(QObject* watched, QEvent* event) {
  // Enter presses the button that has the keyboard: the default one would save a drawing the
  // player chose to throw away. A held Enter presses it once.
  if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
    for (QPushButton* button : buttons_)
      if (watched == button) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) button->click();
        return true;
      }
  }
  // An uncovered window is otherwise shown from the toolkit's own copy of its pixels, which
  // never asks us: draw the image again first and have it shown with the exposure.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    Redraw();
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void OwnedWindowWidget::Finish() {
  if (!events_) return;
  OwnedWindowEvents* events = events_;
  events_ = nullptr;
  hide();
  deleteLater();
  // Last, as the game may let go of the window's handle from inside it.
  events->OnClosed();
}

void OwnedWindowWidget::Detach() {
  events_ = nullptr;
  surface_ = nullptr;
}

void OwnedWindowWidget::paintEvent(QPaintEvent* event) {
  // As the game window's view: straight into the backing image where it can be.
  if (surface_) {
    QPoint offset;
    QPaintDevice* device = sharedPainter() ? nullptr : redirected(&offset);
    return surface_->Show(*this, device, offset, event->region(), background_);
  }
  QPainter(this).fillRect(event->rect(), background_);
}

bool OwnedWindowWidget::Inside(QMouseEvent* event) const {
  // The desktop gives a pressed button's moves and release to the window it went down in,
  // even outside it; the game's windows only hear what happens over them.
  return events_ && rect().contains(event->position().toPoint());
}

void OwnedWindowWidget::mousePressEvent(QMouseEvent* event) {
  // The key area lets the mouse through; a click on it still gives it the keyboard.
  if (keyArea_ && keyArea_->geometry().contains(event->position().toPoint()))
    keyArea_->setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton && Inside(event))
    events_->OnLeftButtonPressed(ClientPoint(event));
}

void OwnedWindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (Inside(event)) events_->OnMouseMove(ClientPoint(event));
}

void OwnedWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Inside(event))
    events_->OnLeftButtonReleased(ClientPoint(event));
}

void OwnedWindowWidget::keyPressEvent(QKeyEvent* event) {
  // No button has the keyboard: Enter is the default button's.
  if (IsEnter(event) && defaultButton_) {
    if (!event->isAutoRepeat()) defaultButton_->click();
    return event->accept();
  }
  for (const KeyMapping& key : kOwnedWindowKeys)
    if (event->key() == key.qtKey && events_) {
      events_->OnKeyDown(key.key, HeldModifiers(event));
      return event->accept();
    }
  QWidget::keyPressEvent(event);
}

void OwnedWindowWidget::closeEvent(QCloseEvent* event) {
  // The frame's close control acts like the window's own Close; where the window has none,
  // a close asked by the desktop anyway is refused, as its buttons are the way out.
  event->ignore();
  if (closeBox_) Finish();
}

// --- The handle

QtOwnedWindow::QtOwnedWindow(QWidget* owner, const OwnedWindowLook& look, OwnedWindowEvents& events)
    : surface_(std::make_unique<QtSurface>(nullptr)) {
  widget_ = new OwnedWindowWidget(owner, look, events, *surface_);
  surface_->SetTarget(widget_);
  widget_->show();
  // Window managers give the focus to a new helper window only when asked.
  widget_->activateWindow();
  widget_->PaintOnExposure();
  widget_->Repaint();
}

QtOwnedWindow::~QtOwnedWindow() {
  if (!widget_) return;
  widget_->Detach();
  widget_->hide();
  widget_->deleteLater();
}

void QtOwnedWindow::Repaint() {
  if (widget_) widget_->Repaint();
}

void QtOwnedWindow::Raise() {
  if (!widget_ || widget_->finished()) return;
  widget_->raise();
  widget_->activateWindow();
}

void QtOwnedWindow::Close() {
  if (widget_) widget_->Finish();
}

void QtOwnedWindow::SetReadableLines(const std::vector<ReadableLine>& lines) {
  if (widget_ && !widget_->finished()) wyrm::SetReadableLines(*widget_, lines);
}

void QtOwnedWindow::DescribeKeyArea(std::string_view description) {
  if (widget_ && widget_->keyArea()) Describe(*widget_->keyArea(), description);
}

void QtOwnedWindow::AnnounceInKeyArea(std::string_view words) {
  if (widget_ && widget_->keyArea()) Announce(*widget_->keyArea(), words);
}

}  // namespace wyrm
