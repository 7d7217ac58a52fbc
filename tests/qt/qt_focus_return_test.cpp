// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/QtOwnedWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/RealGameWindow.h"
#include "ui/Commands.h"

// The keyboard after a dialog or a message box: whichever way it ends, the window that opened
// it is active again with the keyboard where it was (on the board for the game window).
namespace wyrm::test {
namespace {

using Step = std::function<void(QWidget&)>;

// Answers the modal windows as they open, one step each, nested ones too (a message a
// dialog's Ok asks, which opens inside the dialog's own answer).
class Answers {
 public:
  explicit Answers(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || modal == last_ || next_ >= steps_.size()) return;
      // Answered once it has the keyboard, as a player answers it; a player would click into
      // one left without it (the offscreen platform leaves a box over a dialog so).
      if (!modal->isActiveWindow()) return modal->activateWindow();
      last_ = modal;
      // Out of the timer's own handler: a nested modal that the step opens is polled too.
      QTimer::singleShot(0, modal, [step = steps_[next_++], modal] { step(*modal); });
    });
    poll_.start(5);
  }
  std::size_t taken() const { return next_; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer poll_;
};

void Reject(QWidget& dialog) {
  static_cast<QDialog&>(dialog).reject();
}
Step Click(const char* text) {
  return [text](QWidget& dialog) {
    if (QAbstractButton* button = FindByText(dialog, QString::fromLatin1(text))) button->click();
  };
}
Step ClickTimes(const char* accessibleName, int times, const Step& then) {
  return [=](QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->accessibleName() == QLatin1String(accessibleName))
        for (int i = 0; i < times; ++i) button->click();
    then(dialog);
  };
}

struct FocusGame : RealGameWindow {
  FocusGame() : RealGameWindow(Numbered({1, 2, 3, 4, 5})) { Activate(window); }
  ~FocusGame() {
    auto modal = WhenModal([](QWidget& box) { Reject(box); });
    window.CloseUnasked();
  }
  static void Activate(QWidget& widget) {
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
    QApplication::processEvents();
  }
  OwnedWindowWidget* Owned(const QString& objectName) {
    for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>(objectName))
      if (!owned->finished()) return owned;
    ADD_FAILURE() << "no " << objectName.toStdString();
    return nullptr;
  }
  void Paint(QWidget& editor, int x, int y) {
    const int cell = game.screen().layout().CellSize;
    QPoint at(x * cell + cell / 2, y * cell + cell / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, editor.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&editor, &event);
    }
  }
};

std::string Describe(QWidget* widget) {
  if (!widget) return "nothing";
  std::string name = widget->objectName().toStdString();
  if (name.empty() && widget->window()) name = widget->window()->objectName().toStdString() + "/";
  QString text = widget->accessibleName();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
  return name + text.toStdString();
}

// Where a screen reader hears the focus land in the game's own windows, in order, with the
// description it has then; the dialogs and menus it passes on the way are left out.
std::vector<std::string>* landings = nullptr;

void Hear(QAccessibleEvent* event) {
  if (!landings || event->type() != QAccessible::Focus) return;
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (!widget || qobject_cast<QDialog*>(widget->window()) || widget->inherits("QMenuBar") ||
      widget->inherits("QMenu"))
    return;
  QAccessibleInterface* iface = event->accessibleInterface();
  landings->push_back(Describe(widget) + ": " +
                      (iface ? iface->text(QAccessible::Description).toStdString() : ""));
}

class Listening {
 public:
  Listening() : previous_(QAccessible::installUpdateHandler(&Hear)) { landings = &landed; }
  ~Listening() {
    QAccessible::installUpdateHandler(previous_);
    landings = nullptr;
  }
  std::vector<std::string> landed;

 private:
  QAccessible::UpdateHandler previous_;
};

// Every way a dialog or message box of the game ends. The keyboard goes back to the window it
// came from, where it was, and a screen reader hears it land there straight from the dialog,
// described as it is after the answer or the command. The offscreen platform has no
// accessibility events: FocusReturnOnADesktop runs this again on a desktop with a window
// manager and the accessibility bus, where the landings are checked too.
TEST(FocusReturn, AfterEveryDialogPathTheWindowThatOpenedItHasTheKeyboardWhereItWas) {
  struct Path {
    const char* what;
    // Makes the scene and returns the widget the keyboard is on before the dialog opens.
    std::function<QWidget*(FocusGame&)> before;
    std::function<void(FocusGame&)> open;
    std::vector<Step> answers;
    // Where it goes when the answer closes the window it came from.
    std::function<QWidget*(FocusGame&)> after = nullptr;
  };
  auto onBoard = [](FocusGame& g) -> QWidget* { return g.window.view(); };
  auto inAGame = [](FocusGame& g) -> QWidget* {
    g.window.MenuAction(CommandId::NewGame)->trigger();
    return g.window.view();
  };
  auto command = [](CommandId id) {
    return [id](FocusGame& g) { g.window.MenuAction(id)->trigger(); };
  };
  auto scores = [](FocusGame& g) -> QWidget* {
    g.window.MenuAction(CommandId::TopScores)->trigger();
    OwnedWindowWidget* window = g.Owned(QStringLiteral("ScoreWindow"));
    FocusGame::Activate(*window);
    // Where the keyboard was, not where the window starts it.
    QAbstractButton* reset = FindByText(*window, QStringLiteral("Reset Scores"));
    reset->setFocus(Qt::TabFocusReason);
    return reset;
  };
  auto press = [](const char* objectName, const char* button) {
    return [=](FocusGame& g) {
      FindByText(*g.Owned(QString::fromLatin1(objectName)), QString::fromLatin1(button))->click();
    };
  };
  auto riskyEdit = [](FocusGame& g) -> QWidget* {
    g.window.MenuAction(CommandId::ModifyBoard)->trigger();
    OwnedWindowWidget* editor = g.Owned(QStringLiteral("BoardEditorWindow"));
    FocusGame::Activate(*editor);
    g.Paint(*editor, 15, 27);
    return editor->keyArea();
  };
  const Path paths[] = {
      {"About, Ok", onBoard, command(CommandId::About), {Click("Ok")}},
      {"How to Play, Escape", onBoard, command(CommandId::HowToPlay), {Reject}},
      {"Set up Game, Ok", onBoard, command(CommandId::SetUpGame), {Click("Ok")}},
      {"Set up Game past the last board, Ok, then OK on the message",
       onBoard,
       command(CommandId::SetUpGame),
       {ClickTimes("Next board", 5, Click("Ok")), Click("OK")}},
      {"Add Board, Escape", onBoard, command(CommandId::AddBoard), {Reject}},
      {"Open Board Set, Cancel", onBoard, command(CommandId::OpenBoardSet), {Reject}},
      {"Create New Board Set, Cancel", onBoard, command(CommandId::CreateBoardSet), {Reject}},
      {"New Game from the menu by keys, no dialog",
       onBoard,
       [](FocusGame& g) {
         QTest::keyClick(g.window.windowHandle(), Qt::Key_P, Qt::AltModifier);
         WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
         if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_N);
       },
       {}},
      {"New Game in a game, Save this Game? Cancel",
       inAGame,
       command(CommandId::NewGame),
       {Click("Cancel")}},
      {"New Game in a game, OK, then Cancel on the name",
       inAGame,
       command(CommandId::NewGame),
       {Click("OK"), Reject}},
      {"Reset Scores in the top scores, No",
       scores,
       press("ScoreWindow", "Reset Scores"),
       {Click("No")}},
      {"Reset Scores in the top scores, Yes",
       scores,
       press("ScoreWindow", "Reset Scores"),
       {Click("Yes")}},
      {"Save of a risky board in the editor, Go Back",
       riskyEdit,
       press("BoardEditorWindow", "Save"),
       {Click("Go Back")}},
      {"Save of a risky board in the editor, Store Anyway, which closes the editor",
       riskyEdit,
       press("BoardEditorWindow", "Save"),
       {Click("Store Anyway")},
       onBoard},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    FocusGame g;
    // Run on the accessibility bus, the landings must be heard.
    if (qEnvironmentVariableIsSet("WYRM_TEST_ACCESSIBILITY_BUS")) {
      ASSERT_TRUE(WaitUntil([] { return QAccessible::isActive(); }));
    }
    QWidget* before = path.before(g);
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == before; }))
        << Describe(QApplication::focusWidget());
    Listening listening;
    {
      Answers answers(path.answers);
      path.open(g);
      EXPECT_EQ(answers.taken(), path.answers.size());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* expected = path.after ? path.after(g) : before;
    WaitUntil([&] {
      return QApplication::activeWindow() == expected->window() &&
             QApplication::focusWidget() == expected;
    });
    EXPECT_EQ(Describe(QApplication::activeWindow()), Describe(expected->window()));
    EXPECT_EQ(Describe(QApplication::focusWidget()), Describe(expected));
    // Where a second dialog follows, or the answer closes the window it came from, that
    // window has the keyboard for a moment before the window it goes to.
    if (!QAccessible::isActive() || path.answers.size() > 1 || path.after) continue;
    // Anything still on its way from the window manager arrives.
    WaitUntil([] { return false; }, 200);
    const std::string now = QAccessible::queryAccessibleInterface(expected)
                                ->text(QAccessible::Description)
                                .toStdString();
    // Its first landing is where it belongs, and so is its last. (Openbox may still take it
    // to the game window for a moment once an owned window has it back, when a dialog ends
    // under heavy load.)
    const std::string back = Describe(expected) + ": " + now;
    ASSERT_FALSE(listening.landed.empty());
    EXPECT_EQ(listening.landed.front(), back);
    EXPECT_EQ(listening.landed.back(), back);
  }
}

}  // namespace
}  // namespace wyrm::test
