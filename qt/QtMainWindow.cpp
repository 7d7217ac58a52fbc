// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <optional>
#include <utility>

#include "platform/Keys.h"
#include "posix/Translation.h"
#include "qt/QtArt.h"
#include "qt/QtFocusLook.h"
#include "qt/QtFocusReturn.h"
#include "qt/QtKeys.h"
#include "qt/QtOwnedWindow.h"
#include "qt/QtReadable.h"
#include "qt/QtTrace.h"
#include "qt/QtX11Iconic.h"
#include "resources/Texts.h"
#include "ui/Commands.h"

namespace wyrm {
namespace {

constexpr int kInitialWidth = 640;
constexpr int kInitialHeight = 480;
// Well above the size at which the board's cells would shrink to nothing.
constexpr int kMinimumWidth = 260;
constexpr int kMinimumHeight = 200;

}  // namespace

// --- The client area

GameView::GameView(QtMainWindow& host) : QWidget(&host), host_(host), surface_(this) {
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("GameView"));
  setAccessibleName(QString::fromStdString(Tr(text::kGameViewName)));
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameView::paintEvent(QPaintEvent* event) {
  // A play tick repaints a few cells: copied straight into the window's backing image, they
  // cost far less than a painter set up for them.
  QPoint offset;
  QPaintDevice* device = sharedPainter() ? nullptr : redirected(&offset);
  surface_.Show(*this, device, offset, event->region(), host_.background());
  if (trace::On()) {
    std::int64_t area = 0;
    for (const QRect& rect : event->region()) area += std::int64_t{rect.width()} * rect.height();
    trace::Write("paint", trace::Now(), area);
  }
  // The icon goes to the desktop once the first frame is up: on X11 its four sizes are a third
  // of a megabyte, which the toolkit sends twice as it creates the window. Every window made
  // later takes the application's icon from the start.
  if (!std::exchange(painted_, true) && QApplication::windowIcon().isNull())
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(AppIcon()); });
  // Moved to a screen of another pixel ratio: draw the whole picture again at that ratio.
  if (!surface_.Fits(size(), devicePixelRatioF()) && !refitQueued_) {
    refitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      refitQueued_ = false;
      if (!surface_.Fits(size(), devicePixelRatioF())) host_.Repaint();
    });
  }
}

void GameView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize of the whole window repaints from there; this catches the client area changing
  // on its own, as when the menu bar wraps onto a second line.
  update();
}

void GameView::keyPressEvent(QKeyEvent* event) {
  if (!host_.ListensTo(event->key())) return QWidget::keyPressEvent(event);
  host_.KeyDown(event->key(), event->isAutoRepeat());
  event->accept();
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
  // The desktop sends a release to the window the button went down in; only one over the
  // client area counts.
  if (rect().contains(event->position().toPoint())) host_.ButtonReleased(event->button());
  event->accept();
}

// --- The main window

QtMainWindow::QtMainWindow()
    : view_(new GameView(*this)), x11Iconic_(std::make_unique<X11Iconic>(*this)) {
  // Every window of the game shows which button has the keyboard.
  InstallFocusLook();
  setObjectName(QStringLiteral("WyrmPath"));
  setWindowTitle(QStringLiteral("Wyrmpath"));
  // The bar belongs to the window, whose recorded size includes it, on every desktop.
  menuBar()->setNativeMenuBar(false);
  // The bar keeps the keyboard after its menus were used by keys (Alt+P, Escape, Alt+P, P
  // leaves it there), which would leave the snake deaf until the board is clicked.
  menuBar()->installEventFilter(this);
  BuildMenu();
  setCentralWidget(view_);
  view_->setFocus();
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kInitialWidth, kInitialHeight);
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          &QtMainWindow::ApplicationStateChanged);
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::BuildMenu() {
  QMenu* menu = nullptr;
  std::optional<MenuPopup> popup;
  for (const Command& command : Commands()) {
    if (command.popup != popup) {
      popup = command.popup;
      std::string_view title = kPopupTitles[static_cast<int>(command.popup)];
      menu = menuBar()->addMenu(QString::fromStdString(Tr(title)));
      // Once the menu has closed, the bar has settled (a neighbouring menu may open next) and
      // the chosen command has run.
      connect(menu, &QMenu::aboutToHide, this, [this] {
        LetGoOfMenuKeyboard(*menuBar());
        QTimer::singleShot(0, this, &QtMainWindow::ReturnKeyboardToView);
      });
    } else if (command.separatorBefore) {
      menu->addSeparator();
    }
    QAction* action = menu->addAction(QString::fromStdString(Tr(command.text)));
    action->setEnabled(IsAvailable(command.available, kFactsBeforeSetUp));
    int id = Number(command.id);
    connect(action, &QAction::triggered, this, [this, id] {
      if (Live()) events_->OnCommand(id);
    });
    actions_[id] = action;
  }
}

QAction* QtMainWindow::MenuAction(int commandId) const {
  auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

void QtMainWindow::SetCommandEnabled(int commandId, bool enabled) {
  if (QAction* action = MenuAction(commandId)) action->setEnabled(enabled);
}

bool QtMainWindow::IsCommandEnabled(int commandId) const {
  QAction* action = MenuAction(commandId);
  return action && action->isEnabled();
}

QColor QtMainWindow::background() const {
  return SystemQColor(SystemColor::Menu);
}

QPoint QtMainWindow::ClientOrigin() const {
  return view_->mapToGlobal(QPoint(0, 0));
}

void QtMainWindow::Repaint() {
  if (painting_) return;
  QtSurface& surface = view_->surface();
  surface.Fit(view_->size(), view_->devicePixelRatioF());
  surface.Erase(background());
  if (Live()) {
    painting_ = true;
    surface.SetPainting(true);
    events_->OnPaint();
    surface.SetPainting(false);
    painting_ = false;
  }
  view_->repaint();
}

bool QtMainWindow::IsMinimized() const {
  const QWindow* shown = windowHandle();
  return isMinimized() || shown == nullptr || !shown->isExposed() || x11Iconic_->iconic();
}

void QtMainWindow::SetFullScreen(bool on) {
  if (on == isFullScreen()) return;
  // Once the window is full screen the window manager may call it only that, forgetting that it
  // was maximised; what it was before is kept here to go back to.
  if (on) {
    maximisedBefore_ = isMaximized();
    return setWindowState(windowState() | Qt::WindowFullScreen);
  }
  setWindowState(
      (windowState() & ~Qt::WindowFullScreen).setFlag(Qt::WindowMaximized, maximisedBefore_));
}

int QtMainWindow::StartTimer(int intervalMs) {
  int id = startTimer(intervalMs, Qt::PreciseTimer);
  if (id != 0) timers_.insert(id);
  return id;
}

void QtMainWindow::StopTimer(int timerId) {
  if (timers_.erase(timerId) != 0) killTimer(timerId);
}

bool QtMainWindow::TimerRunning(int id) const {
  return timers_.count(id) != 0;
}

void QtMainWindow::timerEvent(QTimerEvent* event) {
  const int id = event->timerId();
  if (timers_.count(id) == 0) return QMainWindow::timerEvent(event);
  if (!Live()) return;
  if (!trace::On()) return events_->OnTimer(id);
  std::int64_t start = trace::Now();
  events_->OnTimer(id);
  trace::Write("tick", start, trace::Now() - start);
}

std::unique_ptr<OwnedWindow> QtMainWindow::CreateOwnedWindow(const OwnedWindowLook& look,
                                                             OwnedWindowEvents& events) {
  return std::make_unique<QtOwnedWindow>(this, look, events);
}

void QtMainWindow::DescribeView(std::string_view description) {
  if (!destroyed_) Describe(*view_, description);
}

void QtMainWindow::ApplicationStateChanged(Qt::ApplicationState state) {
  // The program stays active while the keyboard goes from the game window to one of its own
  // dialogs or windows (the platform waits for the next window to take it before it says
  // otherwise); it goes inactive only when another program has it.
  if (state != Qt::ApplicationActive && Live()) events_->OnKeyboardLost();
}

bool QtMainWindow::ListensTo(int qtKey) const {
  const std::optional<Key> key = GameKeyOf(qtKey);
  if (!key) return false;
  return IsFirstKey(*key) || (Live() && events_->ListensTo(*key));
}

void QtMainWindow::KeyDown(int qtKey, bool autoRepeat) {
  const std::optional<Key> key = GameKeyOf(qtKey);
  if (key && Live() && ListensTo(qtKey)) events_->OnKeyDown(*key, autoRepeat);
}

void QtMainWindow::ReturnKeyboardToView() {
  if (!isActiveWindow() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
    return;
  QWidget* focus = QApplication::focusWidget();
  if (focus != view_ && (focus == nullptr || focus->window() == this))
    view_->setFocus(Qt::OtherFocusReason);
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key in an open menu goes to that menu; with none open, the game's keys are the game's
  // even while the bar is lit for keyboard navigation.
  if (watched == menuBar() && event->type() == QEvent::KeyPress &&
      ListensTo(static_cast<QKeyEvent*>(event)->key()) && !QApplication::activePopupWidget()) {
    auto* key = static_cast<QKeyEvent*>(event);
    view_->setFocus(Qt::OtherFocusReason);
    KeyDown(key->key(), key->isAutoRepeat());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void QtMainWindow::keyPressEvent(QKeyEvent* event) {
  // The window itself hears keys when nothing in it has the keyboard.
  if (!ListensTo(event->key())) return QMainWindow::keyPressEvent(event);
  view_->setFocus(Qt::OtherFocusReason);
  KeyDown(event->key(), event->isAutoRepeat());
  event->accept();
}

void QtMainWindow::ButtonReleased(Qt::MouseButton button) {
  if (!Live()) return;
  if (button == Qt::LeftButton) events_->OnLeftButtonReleased();
  if (button == Qt::RightButton) events_->OnRightButtonReleased();
}

SizeKind QtMainWindow::CurrentSizeKind() const {
  Qt::WindowStates state = windowState();
  if (state & Qt::WindowMinimized) return SizeKind::Minimized;
  if (state & Qt::WindowFullScreen) return SizeKind::FullScreen;
  if (state & Qt::WindowMaximized) return SizeKind::Maximized;
  return SizeKind::Normal;
}

void QtMainWindow::ReportSize() {
  // The recorded size is the window with its menu bar; the frame is the window manager's.
  if (Live()) events_->OnSize(width(), height(), CurrentSizeKind());
}

void QtMainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReportSize();
  Repaint();
}

void QtMainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from a dialog, the editor or a score window: the keyboard goes to the board.
  if (event->type() == QEvent::ActivationChange)
    QTimer::singleShot(0, this, &QtMainWindow::ReturnKeyboardToView);
  if (event->type() != QEvent::WindowStateChange) return;
  // Just out of full screen the window still has the screen's size, which would be recorded as
  // its own; the window manager's resize to the size it comes back to reports it.
  const bool wasFullScreen =
      static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowFullScreen;
  if (wasFullScreen && CurrentSizeKind() == SizeKind::Normal) return;
  ReportSize();
  if (CurrentSizeKind() != SizeKind::Minimized) Repaint();
}

void QtMainWindow::CloseUnasked() {
  closeUnasked_ = true;
  close();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  // The player's close: the game may ask first (about a board in the editor) and say no.
  if (!destroyed_ && !closeUnasked_ && Live() && !events_->OnCloseRequest()) return event->ignore();
  if (!destroyed_) {
    destroyed_ = true;
    for (int id : std::exchange(timers_, {})) killTimer(id);
    // The game's shutdown, once, whichever way the window is closed.
    if (events_ && !events_->OnDestroy()) exitStatus_ = 1;
    // The owned windows go with their owner.
    for (auto* owned : findChildren<OwnedWindowWidget*>(Qt::FindDirectChildrenOnly))
      owned->Finish();
  }
  event->accept();
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();
}

}  // namespace wyrm
