// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/RealGameWindow.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// Keys from before a box showed, as the desktop delivers them: a Return held on the menu item
// that opened the box repeats into it, keys typed while the window stood frozen arrive late
// with their own, earlier times. None answers the box; a fresh press does.
namespace wyrm::test {
namespace {

// The clock the toolkit stamps input with in this run (offscreen: its time since it started),
// read off a key it stamps itself. The events below carry times of that clock, as the desktop's
// carry times of its own.
class InputClock {
 public:
  InputClock() {
    struct Catch : QObject {
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) stamp = static_cast<QKeyEvent*>(event)->timestamp();
        return false;
      }
      ulong stamp = 0;
    } caught;
    QWindow probe;
    probe.installEventFilter(&caught);
    QTest::keyClick(&probe, Qt::Key_Shift);
    since_.start();
    stamp_ = caught.stamp;
    EXPECT_NE(stamp_, 0u) << "the toolkit stamped no time";
  }
  ulong Now() const { return stamp_ + static_cast<ulong>(since_.elapsed()); }

 private:
  ulong stamp_ = 0;
  QElapsedTimer since_;
};

// One key event as the desktop hands it to whatever in `window` has the keyboard.
struct Sent {
  QEvent::Type type;
  int key;
  bool repeat;
  ulong stamp;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text = {};
};

void Send(QWidget& window, const Sent& sent) {
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QKeyEvent event(sent.type, sent.key, sent.modifiers, sent.text, sent.repeat);
  event.setTimestamp(sent.stamp);
  QApplication::sendEvent(target, &event);
}

// A press and its release at one time, not repeated.
std::vector<Sent> Typed(int key, ulong stamp, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        const QString& text = {}) {
  return {{QEvent::KeyPress, key, false, stamp, modifiers, text},
          {QEvent::KeyRelease, key, false, stamp, modifiers, text}};
}

// A key held since before: the keyboard's repeats, stamped after the showing, then its release.
std::vector<Sent> Held(int key, ulong stamp) {
  return {{QEvent::KeyPress, key, true, stamp},
          {QEvent::KeyPress, key, true, stamp + 40},
          {QEvent::KeyRelease, key, false, stamp + 80}};
}

// The box is still there and none of its buttons went down (a button's letter presses it a
// moment later, as a click that shows).
bool Unanswered(QWidget& box) {
  const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
  return box.isVisible() && std::none_of(buttons.begin(), buttons.end(),
                                         [](QAbstractButton* b) { return b->isDown(); });
}

class FreshInputTest : public ::testing::Test, public WithApp {
 protected:
  FreshInputTest() : dialogs(window) {
    window.show();
    WaitUntil([&] { return window.isVisible(); });
  }

  QtMainWindow window;
  QtDialogs dialogs;
};

TEST_F(FreshInputTest, KeysFromBeforeABoxDoNotAnswerItAndAFreshPressDoes) {
  struct Case {
    const char* what;
    MessageButtons buttons;
    std::function<std::vector<Sent>(ulong frozen, ulong after)> stale;
    int freshKey;
    Answer answer;  // that of the fresh key
  };
  const Case cases[] = {
      {"Return held since before", MessageButtons::OkCancel,
       [](ulong, ulong after) { return Held(Qt::Key_Return, after); }, Qt::Key_Escape,
       Answer::Cancel},
      {"Return typed while the window was frozen", MessageButtons::OkCancel,
       [](ulong frozen, ulong) { return Typed(Qt::Key_Return, frozen); }, Qt::Key_Escape,
       Answer::Cancel},
      {"Escape typed while frozen", MessageButtons::SaveDiscardCancel,
       [](ulong frozen, ulong) { return Typed(Qt::Key_Escape, frozen); }, Qt::Key_Return,
       Answer::Yes},
      {"Space typed while frozen", MessageButtons::OkCancel,
       [](ulong frozen, ulong) { return Typed(Qt::Key_Space, frozen); }, Qt::Key_Escape,
       Answer::Cancel},
      {"a button's letter typed while frozen", MessageButtons::YesNo,
       [](ulong frozen, ulong) {
         std::vector<Sent> keys = Typed(Qt::Key_Y, frozen, Qt::NoModifier, QStringLiteral("y"));
         for (const Sent& alt : Typed(Qt::Key_Y, frozen + 5, Qt::AltModifier)) keys.push_back(alt);
         return keys;
       },
       Qt::Key_Escape, Answer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputClock clock;
    const ulong before = clock.Now() - 1000;  // a second before the box
    bool stayed = false;
    auto modal = WhenModal([&](QWidget& box) {
      for (const Sent& sent : c.stale(before, clock.Now())) Send(box, sent);
      QApplication::processEvents();
      stayed = Unanswered(box);
      for (const Sent& sent : Typed(c.freshKey, clock.Now())) Send(box, sent);
    });
    EXPECT_EQ(dialogs.ShowMessage("Go on?", "WyrmPath Message", c.buttons), c.answer);
    EXPECT_TRUE(stayed) << "a stale key answered the box";
  }
}

// The real game: each command whose first box comes at once, chosen with Return, and the
// Return held on past the keyboard's repeat delay. The box waits for a fresh key. (The file
// dialogs of Open Board Set and Load Game open with no name chosen, where Return opens
// nothing.)
TEST(FreshInput, AReturnHeldOnAMenuItemAnswersNoBoxItOpens) {
  struct Case {
    const char* what;
    std::function<void(RealGameWindow&)> before;
    std::function<void(RealGameWindow&)> open;
  };
  auto command = [](CommandId id) {
    return [id](RealGameWindow& r) { r.window.MenuAction(id)->trigger(); };
  };
  auto inGame = [](RealGameWindow& r) { r.window.MenuAction(CommandId::NewGame)->trigger(); };
  auto editing = [](RealGameWindow& r) { r.window.MenuAction(CommandId::ModifyBoard)->trigger(); };
  auto nothing = [](RealGameWindow&) {};
  const Case cases[] = {
      {"New Game during a game", inGame, command(CommandId::NewGame)},
      {"Stop Game during a game", inGame, command(CommandId::StopGame)},
      {"Quit with the editor open", editing, command(CommandId::Quit)},
      {"the frame's close with the editor open", editing,
       [](RealGameWindow& r) { r.window.close(); }},
      {"Create New Board Set", nothing, command(CommandId::CreateBoardSet)},
      {"Add Board", nothing, command(CommandId::AddBoard)},
      {"Set up Game", nothing, command(CommandId::SetUpGame)},
      {"How to Play", nothing, command(CommandId::HowToPlay)},
      {"About", nothing, command(CommandId::About)},
      {"Delete on the first board, by its key", nothing,
       [](RealGameWindow& r) {
         Send(*r.window.view(), {QEvent::KeyPress, Qt::Key_Delete, false, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealGameWindow r(Numbered({1, 2, 3}));
    c.before(r);
    InputClock clock;
    // The press of Return that chooses the menu item.
    const ulong pressed = clock.Now();
    Send(r.window, {QEvent::KeyPress, Qt::Key_Return, false, pressed});
    bool came = false, stayed = false;
    QPointer<QWidget> shown;
    std::unique_ptr<QTimer> later;
    auto modal = WhenModal([&](QWidget& box) {
      came = true;
      shown = &box;
      // Held: a repeat stamped no later than the press, then the release.
      for (const Sent& sent :
           std::vector<Sent>{{QEvent::KeyPress, Qt::Key_Return, true, pressed},
                             {QEvent::KeyRelease, Qt::Key_Return, false, clock.Now()}})
        Send(box, sent);
      QApplication::processEvents();
      stayed = Unanswered(box);
      // Whatever the fresh Escape leads to is declined too.
      later = WhenModal([](QWidget& next) { static_cast<QDialog&>(next).reject(); });
      for (const Sent& sent : Typed(Qt::Key_Escape, clock.Now())) Send(box, sent);
    });
    c.open(r);
    ASSERT_TRUE(came) << "no box came";
    EXPECT_TRUE(stayed) << "the held Return answered it";
    EXPECT_TRUE(shown.isNull() || !shown->isVisible()) << "a fresh Escape did not";
    later.reset();
    auto rest = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    r.window.CloseUnasked();
  }
}

}  // namespace
}  // namespace wyrm::test
