// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/Keys.h"
#include "qt/QtArt.h"
#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Drives the main window, its menu, timers, keys, mouse and owned windows through real Qt events
// and checks what reaches the game side. The fixture attaches a recorder in place of the game,
// which keeps what it hears as strings in a log; a test usually shows the window, clears the log,
// acts and compares. Events sent directly are handled before the call returns, so their results
// are compared at once, while anything that comes through the event loop is waited for with
// WaitUntil. OwnedEvents does the recorder's work for owned windows. The keyboard table near the
// end builds a new window for each of its cases instead of sharing the fixture's.
class MainWindowTest : public ::testing::Test, public WithApp {
 protected:
  // Attached before the window is shown, so the first size report and paint are already in the
  // log. The body runs after both members are built, so events can be used although it is declared
  // last.
  MainWindowTest() { window.Attach(events); }
  // Waits for visibility, then drains the queue, so that a test which clears the log next does not
  // pick up leftovers of the showing. A failed ASSERT here leaves this helper and not the calling
  // test.
  void Show() {
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
    QApplication::processEvents();
  }

  QtMainWindow window;
  RecordingEvents events;
};

QString Qs(std::string_view text) {
  // A string_view need not end in a NUL, so the length is passed along with the pointer.
  return QString::fromUtf8(text.data(), text.size());
}

TEST_F(MainWindowTest, MenuBarFollowsTheCommandsWithTheirInitialStates) {
  QList<QAction*> bar = window.menuBar()->actions();
  ASSERT_EQ(bar.size(), static_cast<int>(std::size(kPopupTitles)));
  int popup = -1;
  int at = 0;
  for (const Command& command : Commands()) {
    if (static_cast<int>(command.popup) != popup) {
      popup = static_cast<int>(command.popup);
      at = 0;
      EXPECT_EQ(bar[popup]->text(), Qs(kPopupTitles[popup]));
    } else if (command.separatorBefore) {
      EXPECT_TRUE(bar[popup]->menu()->actions()[at++]->isSeparator()) << command.text;
    }
    QList<QAction*> items = bar[popup]->menu()->actions();
    ASSERT_LT(at, items.size()) << command.text;
    EXPECT_EQ(items[at]->text(), Qs(command.text));
    EXPECT_EQ(items[at], window.MenuAction(command.id));
    EXPECT_EQ(window.IsCommandEnabled(command.id),
              IsAvailable(command.available, kFactsBeforeSetUp))
        << command.text;
    ++at;
  }
  // "&Help!" is an ordinary menu, and the menu bar stays inside the window on any desktop.
  EXPECT_EQ(bar.last()->text(), QStringLiteral("&Help!"));
  EXPECT_FALSE(window.menuBar()->isNativeMenuBar());
}

TEST_F(MainWindowTest, GrayingAndEnablingAnItemTakesEffectInTheMenuAndBack) {
  window.SetCommandEnabled(CommandId::AddBoard, true);
  EXPECT_TRUE(window.IsCommandEnabled(CommandId::AddBoard));
  EXPECT_TRUE(window.MenuAction(CommandId::AddBoard)->isEnabled());
  window.SetCommandEnabled(CommandId::AddBoard, false);
  EXPECT_FALSE(window.IsCommandEnabled(CommandId::AddBoard));
  window.SetCommandEnabled(CommandId::NewGame, false);
  EXPECT_FALSE(window.MenuAction(CommandId::NewGame)->isEnabled());
  // An id the menu does not hold changes nothing and is never available.
  window.SetCommandEnabled(999, true);
  EXPECT_FALSE(window.IsCommandEnabled(999));
}

TEST_F(MainWindowTest, ChosenMenuItemSendsItsCommandId) {
  window.MenuAction(CommandId::About)->trigger();
  window.MenuAction(CommandId::Quit)->trigger();
  EXPECT_EQ(events.log, (std::vector<std::string>{"command 311", "command 106"}));
}

TEST_F(MainWindowTest, RecordedSizeIsTheWindowWithItsMenuBarAndTheClientAreaBelowIt) {
  Show();
  ASSERT_GE(events.Count("size 640x480 normal"), 1);
  EXPECT_EQ(window.size(), QSize(640, 480));
  QWidget* view = window.view();
  // The reported size includes the menu bar, the view does not. Were the bar 22 pixels high, the
  // report would still say 480 and the view would be 458 high, starting at y 22.
  EXPECT_EQ(view->height(), 480 - window.menuBar()->height());
  EXPECT_EQ(view->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
  // The backing image is the client area, and a size report is followed by a paint.
  EXPECT_EQ(window.view()->surface().image().size(), view->size() * view->devicePixelRatioF());
  auto size = std::find(events.log.begin(), events.log.end(), "size 640x480 normal");
  // The search starts at the size entry, so a paint logged before it does not count.
  EXPECT_NE(std::find(size, events.log.end(), "paint"), events.log.end());

  events.log.clear();
  window.resize(1024, 768);
  // Compared without running the event loop: the report and the single paint must both happen
  // inside resize, in this order.
  EXPECT_EQ(events.log, (std::vector<std::string>{"size 1024x768 normal", "paint"}));
  EXPECT_EQ(window.view()->surface().image().height(), 768 - window.menuBar()->height());
}

TEST_F(MainWindowTest, MinimisingAndRestoringAreReportedAndRestoringRepaints) {
  Show();
  events.log.clear();
  window.setWindowState(Qt::WindowMinimized);
  // The report keeps the normal 640x480 and differs in its last word, so minimising does not hand
  // the game a shrunken size.
  ASSERT_TRUE(WaitUntil([&] { return events.Count("size 640x480 minimized") > 0; }));
  EXPECT_TRUE(window.IsMinimized());
  EXPECT_EQ(events.Count("paint"), 0);

  // Cleared again so that the paint counted below can come from the restoring alone.
  events.log.clear();
  window.setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(WaitUntil([&] { return events.Count("size 640x480 normal") > 0; }));
  EXPECT_FALSE(window.IsMinimized());
  EXPECT_GE(events.Count("paint"), 1);

  events.log.clear();
  window.setWindowState(Qt::WindowMaximized);
  // The maximised size depends on the screen, so just the ending of the entry is matched.
  ASSERT_TRUE(WaitUntil([&] {
    for (const std::string& entry : events.log)
      if (entry.ends_with("maximized")) return true;
    return false;
  }));
}

// As the game opens with fullscreen = on: asked before the first show, the window opens full
// screen and says so with its size; out of it again, it comes back at its size before.
TEST_F(MainWindowTest, AWindowAskedFullScreenBeforeItIsShownOpensSoAndComesBackAtItsOwnSize) {
  window.SetFullScreen(true);
  Show();
  const QSize screen = window.screen()->geometry().size();
  const std::string fullSize = "size " + std::to_string(screen.width()) + "x" +
                               std::to_string(screen.height()) + " full screen";
  ASSERT_TRUE(WaitUntil([&] { return events.Count(fullSize) > 0; }));
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_TRUE(window.menuBar()->isVisible());

  // Only the size it comes back to is reported as its own, never the screen's on the way.
  events.log.clear();
  window.SetFullScreen(false);
  ASSERT_TRUE(WaitUntil([&] { return window.size() == QSize(640, 480); }));
  QApplication::processEvents();
  EXPECT_FALSE(window.isFullScreen());
  std::vector<std::string> sizes;
  for (const std::string& entry : events.log)
    if (entry.starts_with("size")) sizes.push_back(entry);
  EXPECT_EQ(sizes, std::vector<std::string>{"size 640x480 normal"});
}

// A window manager may answer that a maximised window made full screen is full screen and
// nothing more: out of it, the window is maximised again all the same.
TEST_F(MainWindowTest, AMaximisedWindowComesBackMaximisedFromFullScreen) {
  Show();
  window.setWindowState(Qt::WindowMaximized);
  window.SetFullScreen(true);
  window.setWindowState(Qt::WindowFullScreen);  // the window manager's word
  window.SetFullScreen(false);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
  window.SetFullScreen(true);
  window.setWindowState(Qt::WindowFullScreen);
  window.showNormal();  // left by the window manager's own means, then no more maximised
  window.SetFullScreen(true);
  window.SetFullScreen(false);
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

// The game's clock asks IsMinimized on every tick: a window out of sight by any means (rolled
// up by the window manager, which unmaps it, or hidden) must stand still as a minimised one.
TEST_F(MainWindowTest, AHiddenWindowCountsAsMinimisedAndAShownOneDoesNot) {
  Show();
  // Exposure comes from the window system and may lag behind isVisible, so it is waited for
  // separately before IsMinimized is asked.
  ASSERT_TRUE(WaitUntil([&] { return window.windowHandle()->isExposed(); }));
  EXPECT_FALSE(window.IsMinimized());
  window.hide();
  ASSERT_TRUE(WaitUntil([&] { return !window.windowHandle()->isExposed(); }));
  EXPECT_TRUE(window.IsMinimized());
  Show();
  ASSERT_TRUE(WaitUntil([&] { return window.windowHandle()->isExposed(); }));
  EXPECT_FALSE(window.IsMinimized());
}

TEST_F(MainWindowTest, WindowCannotShrinkBelowAUsableBoard) {
  Show();
  // Asks for far less than the minimum, which Qt raises to the window's minimum size. At the
  // smallest size accepted below, 210 by 190, the formulas give 210 / 42 = 5 and (190 - 40) / 30 =
  // 5.
  window.resize(10, 10);
  QApplication::processEvents();
  // The board's cells need at least (height - 40) / 30 and width / 42 above zero.
  EXPECT_GE(window.width(), 42 * 5);
  EXPECT_GE(window.height(), 40 + 30 * 5);
}

TEST_F(MainWindowTest, TheGameIconArrivesOnceTheFirstFrameIsUp) {
  Show();
  // The icon is not promised by the time Show returns, so it is waited for.
  ASSERT_TRUE(WaitUntil([&] { return !window.windowIcon().isNull(); }));
  QList<QSize> sizes = window.windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(256, 256)));
  // Windows made afterwards, dialogs among them, have it from the start.
  QWidget later;
  // A widget without an icon of its own reports the application's. Equal cache keys mean that it
  // is the same icon and not just one that looks alike.
  EXPECT_EQ(later.windowIcon().cacheKey(), window.windowIcon().cacheKey());
}

TEST_F(MainWindowTest, RepaintErasesWithTheMenuColourAndPaintsBeforeReturning) {
  Show();
  QColor menu = SystemQColor(SystemColor::Menu);
  QtSurface& surface = window.view()->surface();
  // Red is laid down first so that the erase can be seen. Pixel (10, 10) is inside this square but
  // outside the small black one painted later, so it tells the background from the painting.
  surface.FillRect({0, 0, 50, 50}, kRed);
  bool erased = false;
  events.onPaint = [&] {
    // Read inside the paint handler, because the erase must be over before the game starts to
    // draw.
    erased = surface.image().pixel(10, 10) == menu.rgb();
    surface.FillRect({0, 0, 5, 5}, kBlack);
  };
  events.log.clear();
  window.Repaint();
  // No event loop runs between Repaint and this check, so a paint that was merely queued would
  // fail it.
  EXPECT_EQ(events.log, std::vector<std::string>{"paint"});
  EXPECT_TRUE(erased);
  EXPECT_EQ(surface.image().pixel(2, 2), qRgb(0, 0, 0));
}

TEST_F(MainWindowTest, TheWindowShowsTheViewAsAPainterWouldDrawIt) {
  Show();
  QtSurface& surface = window.view()->surface();
  // Drawn straight onto the surface, outside any paint call; the event loop below then has to
  // bring the pixels to the window.
  surface.FillRect({3, 4, 30, 20}, kRed);
  surface.FillRect({100, 60, 14, 14}, kGreen);
  QApplication::processEvents();
  // What the window shows comes from its backing image, into which the view copies its
  // pixels; a grab paints the window afresh onto a pixmap with a painter.
  const qreal ratio = window.devicePixelRatioF();
  QImage shown =
      window.screen()->grabWindow(window.winId(), 0, 0, window.width(), window.height()).toImage();
  // The offscreen screen hands over the window's first width x height device pixels.
  QImage painted = window.grab().toImage().copy(QRect(QPoint(0, 0), shown.size()));
  // Both go to one format first, so that a difference in pixel layout or alpha does not count as a
  // difference in the picture.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
            painted.convertToFormat(QImage::Format_RGB32));
  // View point (10, 10) is inside the red rectangle, which covers x 3 to 32 and y 4 to 23. The
  // ratio turns it into device pixels, which is what the grabbed image is measured in.
  QPoint red = window.view()->mapTo(&window, QPoint(10, 10)) * ratio;
  // The top byte may be unset in the grabbed format, while qRgb gives an opaque value, so it is
  // filled in before comparing.
  EXPECT_EQ(shown.pixel(red) | 0xff000000, qRgb(kRed.r, kRed.g, kRed.b));
}

TEST_F(MainWindowTest, TheGameKeysAndLettersReachTheGameAndOtherKeysDoNot) {
  Show();
  struct Case {
    int qtKey;
    Key key;
  };
  const Case keys[] = {{Qt::Key_Left, Key::Left},
                       {Qt::Key_Up, Key::Up},
                       {Qt::Key_Right, Key::Right},
                       {Qt::Key_Down, Key::Down},
                       {Qt::Key_PageUp, Key::PageUp},
                       {Qt::Key_PageDown, Key::PageDown},
                       {Qt::Key_Insert, Key::Insert},
                       {Qt::Key_Delete, Key::Delete},
                       {Qt::Key_F10, Key::F10},
                       {Qt::Key_F11, Key::F11},
                       {Qt::Key_Escape, Key::Escape},
                       {Qt::Key_Space, Key::Space},
                       {Qt::Key_Plus, Key::Plus},
                       {Qt::Key_Minus, Key::Minus},
                       {Qt::Key_A, Key::A},
                       {Qt::Key_P, Key::P},
                       {Qt::Key_Z, Key::Z}};
  // The client area has the keyboard, so the arrows never go to the menu bar.
  window.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return window.view()->hasFocus(); }));
  QWidget* view = QApplication::focusWidget();
  for (const Case& key : keys) {
    events.log.clear();
    QKeyEvent press(QEvent::KeyPress, key.qtKey, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    // Held down: every repeat reaches the game, marked as the keyboard's repeat; the release
    // does not.
    QKeyEvent repeat(QEvent::KeyPress, key.qtKey, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view, &repeat);
    QKeyEvent release(QEvent::KeyRelease, key.qtKey, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    std::string want = "key " + KeyName(key.key);
    EXPECT_EQ(events.log, (std::vector<std::string>{want, want + " repeated"})) << key.qtKey;
  }
  events.log.clear();
  for (int other : {Qt::Key_Home, Qt::Key_Shift, Qt::Key_F1, Qt::Key_9}) {
    QKeyEvent press(QEvent::KeyPress, other, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
  }
  EXPECT_TRUE(events.log.empty());
}

// The time an input is stamped with is the window system's own, taken from the key or mouse
// event itself; an event that carries none (made by code) leaves the last one standing.
TEST_F(MainWindowTest, TheInputTimeIsTheWindowSystemsTimeOfTheLatestKeyOrMouseEvent) {
  Show();
  QWidget* view = window.view();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  press.setTimestamp(4321);
  QApplication::sendEvent(view, &press);
  EXPECT_EQ(window.InputTimeMs(), 4321);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 100),
                      view->mapToGlobal(QPointF(100, 100)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  release.setTimestamp(5000);
  QApplication::sendEvent(view, &release);
  EXPECT_EQ(window.InputTimeMs(), 5000);
  QKeyEvent untimed(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(view, &untimed);
  EXPECT_EQ(window.InputTimeMs(), 5000);
}

// Sends one half of a click. The point is in the widget's own coordinates and may lie outside it,
// as it does when a button is released after dragging out. On a release the button is named as the
// cause but no longer counted as held, as Qt reports it.
void Click(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST_F(MainWindowTest, ButtonReleasesOverTheClientAreaTurnTheSnakeAndPressesDoNot) {
  Show();
  events.log.clear();
  QWidget* view = window.view();
  Click(view, QEvent::MouseButtonPress, Qt::LeftButton, {100, 100});
  Click(view, QEvent::MouseButtonRelease, Qt::LeftButton, {100, 100});
  Click(view, QEvent::MouseButtonPress, Qt::RightButton, {5, 300});
  Click(view, QEvent::MouseButtonRelease, Qt::RightButton, {5, 300});
  Click(view, QEvent::MouseButtonRelease, Qt::MiddleButton, {5, 300});
  // Released after the pointer left the window: not the client area's.
  Click(view, QEvent::MouseButtonRelease, Qt::LeftButton, {-20, 900});
  // Of the six events two get through: presses, the middle button and the release outside leave no
  // entry.
  EXPECT_EQ(events.log, (std::vector<std::string>{"left released", "right released"}));
}

TEST_F(MainWindowTest, EachStartedTimerTicksUnderItsOwnIdUntilStopped) {
  std::vector<int> ids;
  events.onTimer = [&](int id) { ids.push_back(id); };
  // The interval is long enough that a tick under this id within the test would mean that the two
  // timers are mixed up.
  const int slow = window.StartTimer(100000);
  const int fast = window.StartTimer(5);
  EXPECT_NE(slow, fast);
  EXPECT_TRUE(window.TimerRunning(slow));
  // The slow one must not tick soon: every tick is the fast one's.
  ASSERT_TRUE(WaitUntil([&] { return ids.size() >= 3; }));
  EXPECT_EQ(ids, (std::vector<int>{fast, fast, fast}));
  window.StopTimer(slow);
  window.StopTimer(fast);
  EXPECT_FALSE(window.TimerRunning(slow));
  EXPECT_FALSE(window.TimerRunning(fast));
  ids.clear();
  // Gives a tick left pending by the stopped timers the chance to arrive, for at most 30
  // milliseconds.
  QApplication::processEvents(QEventLoop::AllEvents, 30);
  EXPECT_TRUE(ids.empty());
  window.StopTimer(fast);  // stopped already: nothing happens
  // Started again after a stop, a timer ticks once more, under the id it was given.
  const int again = window.StartTimer(5);
  ASSERT_TRUE(WaitUntil([&] { return !ids.empty(); }));
  EXPECT_EQ(ids.front(), again);
  window.StopTimer(again);
}

TEST_F(MainWindowTest, TicksKeepArrivingWhileAModalMessageBoxIsOpen) {
  QtDialogs dialogs(window);
  const int timer = window.StartTimer(5);
  int ticksWhileOpen = 0;
  events.onTimer = [&](int) {
    // Ticks before the box opens or after it closes are not counted, so the total speaks for the
    // box's own event loop.
    if (QApplication::activeModalWidget()) ++ticksWhileOpen;
  };
  // Set up before ShowMessage, which does not return until the box is answered. The handler holds
  // the box open until three ticks have come, then presses OK.
  auto modal = WhenModal([&](QWidget& box) {
    WaitUntil([&] { return ticksWhileOpen >= 3; });
    FindByText(box, QStringLiteral("OK"))->click();
  });
  EXPECT_EQ(dialogs.ShowMessage("Save this Game?", "WyrmPath Message", MessageButtons::Ok),
            Answer::Ok);
  EXPECT_GE(ticksWhileOpen, 3);
  window.StopTimer(timer);
}

// An owned window's events, recorded.
class OwnedEvents : public OwnedWindowEvents {
 public:
  // The black corner lets a test tell the painting from the erased background: (1, 1) is black,
  // (100, 100) keeps the background colour.
  void OnPaint(Surface& surface) override {
    ++paints;
    surface.FillRect({0, 0, 4, 4}, kBlack);
  }
  void OnLeftButtonPressed(Point at) override { log.push_back("down " + Where(at)); }
  void OnMouseMove(Point at) override { log.push_back("move " + Where(at)); }
  void OnLeftButtonReleased(Point at) override { log.push_back("up " + Where(at)); }
  void OnButton(int id) override {
    // Logged before the handler runs, because the handler may close the window.
    log.push_back("button " + std::to_string(id));
    if (onButton) onButton(id);
  }
  void OnKeyDown(Key key, Modifiers modifiers) override {
    log.push_back("key " + KeyName(key) + " " + std::to_string(static_cast<unsigned>(modifiers)));
  }
  // Counted and kept out of the log, so the log holds input alone and the tests can require
  // exactly one closing.
  void OnClosed() override { ++closed; }
  static std::string Where(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

  std::vector<std::string> log;
  int paints = 0;
  int closed = 0;
  std::function<void(int)> onButton;
};

OwnedWindowLook ScoreLikeSpec(bool closeBox) {
  OwnedWindowLook look;
  look.objectName = "ScoreWindow";
  look.caption = "TopScores";
  look.position = {100, 100};
  look.outerWidth = 300;
  look.outerHeight = 300;
  look.background = Rgb{200, 200, 200};
  look.closeBox = closeBox;
  look.buttons = {{500, "Reset Scores", {10, 230, 130, 40}, false},
                  {501, "Close", {160, 230, 130, 40}, true}};
  return look;
}

TEST_F(MainWindowTest, OwnedWindowHasItsFixedSizeCaptionButtonsAndIsPaintedAtOnce) {
  Show();
  OwnedEvents owned;
  auto handle = window.CreateOwnedWindow(ScoreLikeSpec(true), owned);
  auto* widget = static_cast<QtOwnedWindow*>(handle.get())->widget();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->isWindow());
  EXPECT_EQ(widget->parentWidget(), &window);
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->windowTitle(), QStringLiteral("TopScores"));
  EXPECT_EQ(widget->size(), QSize(300, 300));
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(widget->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(owned.paints, 1);

  // Background erased, then the painting on top of it.
  const QImage& image = static_cast<QtSurface&>(handle->ClientSurface()).image();
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(100, 100), qRgb(200, 200, 200));

  QPushButton* reset = FindByText<QPushButton>(*widget, QStringLiteral("Reset Scores"));
  QPushButton* close = FindByText<QPushButton>(*widget, QStringLiteral("Close"));
  ASSERT_TRUE(reset && close);
  EXPECT_EQ(reset->geometry(), QRect(10, 230, 130, 40));
  EXPECT_EQ(close->geometry(), QRect(160, 230, 130, 40));
  EXPECT_TRUE(close->isDefault());
  EXPECT_FALSE(reset->isDefault());
  reset->click();
  close->click();
  EXPECT_EQ(owned.log, (std::vector<std::string>{"button 500", "button 501"}));

  handle->Repaint();
  EXPECT_EQ(owned.paints, 2);
}

TEST_F(MainWindowTest, OwnedWindowMouseEventsArriveInClientCoordinatesOnlyOverTheWindow) {
  Show();
  OwnedEvents owned;
  OwnedWindowLook look = ScoreLikeSpec(false);
  // Without buttons no child widget covers part of the client area.
  look.buttons.clear();
  auto handle = window.CreateOwnedWindow(look, owned);
  QWidget* widget = static_cast<QtOwnedWindow*>(handle.get())->widget();
  Click(widget, QEvent::MouseButtonPress, Qt::LeftButton, {30, 40});
  QMouseEvent move(QEvent::MouseMove, QPointF(31, 45), widget->mapToGlobal(QPointF(31, 45)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  Click(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {31, 45});
  // Owned windows report the left button and movement; the right press must leave no entry.
  Click(widget, QEvent::MouseButtonPress, Qt::RightButton, {1, 1});
  // Released outside: not seen, as the game's editor expects.
  Click(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {-5, 400});
  EXPECT_EQ(owned.log, (std::vector<std::string>{"down 30,40", "move 31,45", "up 31,45"}));
}

// Keys reach the window whichever of its buttons has the keyboard; only the table's do.
TEST_F(MainWindowTest, OwnedWindowHearsItsKeysWithTheirModifiers) {
  Show();
  OwnedEvents owned;
  auto handle = window.CreateOwnedWindow(ScoreLikeSpec(false), owned);
  // The keys are sent to a button and not to the window, so they arrive only if the button lets
  // them pass on to its parent.
  QWidget* button = FindByText(*static_cast<QtOwnedWindow*>(handle.get())->widget(),
                               QStringLiteral("Reset Scores"));
  ASSERT_NE(button, nullptr);
  const std::pair<int, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Z, Qt::NoModifier},
      {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left, Qt::NoModifier},
  };
  for (auto [key, modifiers] : keys) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(button, &press);
  }
  // Modifiers: Shift 1, Control 2.
  EXPECT_EQ(owned.log, (std::vector<std::string>{"key Z 2", "key Z 3", "key Y 2", "key Z 0"}));
}

TEST_F(MainWindowTest, OwnedWindowClosesOnceByItsCloseItsFrameOrItsOwner) {
  Show();
  // One recorder for each window, so each way of closing is counted by itself.
  OwnedEvents byClose, byFrame, byOwner, noCloseBox;
  auto a = window.CreateOwnedWindow(ScoreLikeSpec(true), byClose);
  auto b = window.CreateOwnedWindow(ScoreLikeSpec(true), byFrame);
  auto c = window.CreateOwnedWindow(ScoreLikeSpec(true), byOwner);
  auto d = window.CreateOwnedWindow(ScoreLikeSpec(false), noCloseBox);

  // Closed from inside its own button handler, as the Close button does.
  byClose.onButton = [&](int) { a->Close(); };
  // The handler closes the window while the button's click is still being handled, so the closing
  // must not pull the button away from under the running call. The second Close below must be a
  // no-op.
  FindByText(*static_cast<QtOwnedWindow*>(a.get())->widget(), QStringLiteral("Close"))->click();
  a->Close();
  EXPECT_EQ(byClose.closed, 1);

  static_cast<QtOwnedWindow*>(b.get())->widget()->close();  // the frame's close control
  EXPECT_EQ(byFrame.closed, 1);
  // Without a close box the desktop's close is refused; the window's buttons are the way out.
  QWidget* noBox = static_cast<QtOwnedWindow*>(d.get())->widget();
  noBox->close();
  EXPECT_EQ(noCloseBox.closed, 0);
  EXPECT_TRUE(noBox->isVisible());

  // Closing the owner takes down the two windows still open, even the one that refused the
  // desktop's close, and must not tell the two closed earlier a second time.
  window.CloseWindow();
  EXPECT_EQ(events.Count("destroy"), 1);
  EXPECT_EQ(byOwner.closed, 1);
  EXPECT_EQ(noCloseBox.closed, 1);
  EXPECT_EQ(byClose.closed, 1);
  EXPECT_EQ(byFrame.closed, 1);
  // The handles stay usable after their windows are gone.
  c->ClientSurface().FillRect({0, 0, 3, 3}, kBlack);
  c->Repaint();
  c->Raise();
  QApplication::processEvents();
  // Still the one paint from the creation: a Repaint after the closing does not reach the events
  // object.
  EXPECT_EQ(byOwner.paints, 1);
}

// Keys as the desktop delivers them: to the window, which hands them to whatever holds the
// keyboard (an open menu, the menu bar, the client area), shortcuts and mnemonics first.
void Type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Sent to the QWindow and not to a widget, so Qt does its own routing to popups, shortcuts and
  // focus.
  QTest::keyClick(window.windowHandle(), key, modifiers);
  QApplication::processEvents();
}

void Activate(QWidget& window) {
  window.activateWindow();
  // Activation is up to the window system and takes time; keys typed before it could miss the
  // focused widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QApplication::processEvents();
}

TEST(MainWindowKeys, EveryGameKeyReachesTheGameWhateverWasUsedBefore) {
  TestApp();
  struct Case {
    const char* before;
    std::function<void(QtMainWindow&, RecordingEvents&)> use;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"nothing", [](QtMainWindow&, RecordingEvents&) {}, {}},
      {"a menu item chosen by keys after a menu was left by Escape",
       [](QtMainWindow& w, RecordingEvents&) {
         Type(w, Qt::Key_P, Qt::AltModifier);
         Type(w, Qt::Key_Escape);
         Type(w, Qt::Key_P, Qt::AltModifier);
         Type(w, Qt::Key_P);
       },
       {"command 306"}},
      {"a menu opened by keys and left by Escape",
       [](QtMainWindow& w, RecordingEvents&) {
         Type(w, Qt::Key_O, Qt::AltModifier);
         Type(w, Qt::Key_Right);  // on to the next menu
         Type(w, Qt::Key_Escape);
       },
       {}},
      {"Alt alone, which lights the menu bar",
       [](QtMainWindow& w, RecordingEvents&) { Type(w, Qt::Key_Alt); },
       {}},
      {"a menu item chosen with the mouse",
       [](QtMainWindow& w, RecordingEvents&) {
         QMenuBar* bar = w.menuBar();
         QAction* play = bar->actions().first();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(play).center());
         ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
         auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
         QTest::mouseClick(menu, Qt::LeftButton, {},
                           menu->actionGeometry(w.MenuAction(CommandId::Pause)).center());
         QApplication::processEvents();
       },
       {"command 306"}},
      {"a message box shown by a menu item chosen by keys",
       [](QtMainWindow& w, RecordingEvents& events) {
         QtDialogs dialogs(w);
         events.onCommand = [&](int) {
           auto modal = WhenModal([](QWidget& box) { Type(box, Qt::Key_Return); });
           dialogs.ShowMessage("Save this Game?", "WyrmPath Message", MessageButtons::Ok);
         };
         Type(w, Qt::Key_P, Qt::AltModifier);
         Type(w, Qt::Key_P);
         events.onCommand = nullptr;
       },
       {"command 306"}},
      {"an owned window used, then the game window again",
       [](QtMainWindow& w, RecordingEvents&) {
         OwnedEvents owned;
         auto handle = w.CreateOwnedWindow(ScoreLikeSpec(true), owned);
         QWidget* other = static_cast<QtOwnedWindow*>(handle.get())->widget();
         Activate(*other);
         Type(*other, Qt::Key_Tab);
         FindByText(*other, QStringLiteral("Reset Scores"))->click();
         Activate(w);
       },
       {}},
  };
  const std::pair<Qt::Key, Key> keys[] = {
      {Qt::Key_Left, Key::Left},     {Qt::Key_Up, Key::Up},
      {Qt::Key_Right, Key::Right},   {Qt::Key_Down, Key::Down},
      {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
      {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},
      {Qt::Key_F10, Key::F10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    QtMainWindow window;
    RecordingEvents events;
    window.Attach(events);
    window.SetCommandEnabled(CommandId::Pause, true);
    window.show();
    Activate(window);
    c.use(window, events);
    Activate(window);

    std::vector<std::string> commands, heard, want;
    for (const std::string& entry : events.log)
      if (entry.starts_with("command")) commands.push_back(entry);
    EXPECT_EQ(commands, c.commands);
    events.log.clear();
    for (auto [qtKey, key] : keys) {
      Type(window, qtKey);
      want.push_back("key " + KeyName(key));
    }
    for (const std::string& entry : events.log)
      if (entry.starts_with("key") || entry.starts_with("command")) heard.push_back(entry);
    EXPECT_EQ(heard, want);
    EXPECT_TRUE(window.view()->hasFocus());
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "the menu bar is still lit";
  }
}

TEST_F(MainWindowTest, ClosingRunsTheShutdownOnceAndStopsTheTimers) {
  Show();
  const int timer = window.StartTimer(5);
  window.CloseWindow();
  window.close();  // the desktop's close after the game's own
  EXPECT_EQ(events.Count("destroy"), 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.TimerRunning(timer));
  // Nothing reaches the shut-down game any more.
  events.log.clear();
  window.MenuAction(CommandId::NewGame)->trigger();
  window.Repaint();
  EXPECT_TRUE(events.log.empty());
}

}  // namespace
}  // namespace wyrm::test
