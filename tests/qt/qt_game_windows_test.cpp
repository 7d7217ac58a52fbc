// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "boards/BoardSetFile.h"
#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtEndRequests.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "scores/ScoreTable.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/RealGameWindow.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// The real game in the real windows, offscreen, met as a player meets it with the keyboard: a
// key held down, the button the keyboard is on and Enter, the top scores window's keyboard,
// and the window closed with the editor open.
namespace wyrm::test {
namespace {

// The game window put together as the program does it, on a set of five open fields.
struct RealGame : RealGameWindow {
  RealGame() : RealGameWindow(Numbered({1, 2, 3, 4, 5})) { Activate(window); }
  ~RealGame() {
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.CloseUnasked();
  }

  static void Activate(QWidget& widget) {
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
    QApplication::processEvents();
  }
  // A key as the keyboard sends it to the client area, pressed or repeated while held.
  void Key(int qtKey, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(window.view(), &press);
  }
  // An owned window that has ended, or is already deleted: the toolkit deletes a finished
  // one at its next turn of the event loop, so the test keeps it through a QPointer.
  static bool Ended(const QPointer<OwnedWindowWidget>& owned) {
    return owned.isNull() || owned->finished();
  }
  OwnedWindowWidget* Owned(const QString& caption) {
    for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>())
      if (!owned->finished() && owned->windowTitle() == caption) return owned;
    return nullptr;
  }
  // A stroke on one cell of the editor.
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
  OwnedWindowWidget* EditBoard1() {
    window.MenuAction(CommandId::ModifyBoard)->trigger();
    OwnedWindowWidget* editor = Owned(QStringLiteral("Board"));
    EXPECT_NE(editor, nullptr);
    if (editor) Paint(*editor, 7, 7);
    return editor;
  }
  CellCode StoredCell(int x, int y) {
    return DecodeBoardSet(ReadBytes(home.File("standard.set"))).boards.at(0)->Grid[x][y];
  }
};

TEST(GameWindows, AHeldDeleteDeletesOneBoardWhileAHeldPageUpBrowsesOn) {
  RealGame r;
  r.Key(Qt::Key_PageUp);
  ASSERT_EQ(r.game.game().loaded.ShownBoard->Number, 2);
  // 1.5 s of a held key: the first press, then a repeat every 30 ms.
  r.Key(Qt::Key_Delete);
  for (int i = 0; i < 25; ++i) r.Key(Qt::Key_Delete, true);
  EXPECT_EQ(r.game.game().loaded.Boards.Count(), 4);
  EXPECT_EQ(r.game.game().loaded.ShownBoard->Number, 3);
  EXPECT_EQ(DecodeBoardSet(ReadBytes(r.home.File("standard.set"))).boards.size(), 4u);

  r.Key(Qt::Key_PageUp);
  for (int i = 0; i < 2; ++i) r.Key(Qt::Key_PageUp, true);
  EXPECT_EQ(r.game.game().loaded.ShownBoard->Number, 1);  // 3, 4, 5, then round to 1

  r.Key(Qt::Key_F10);
  for (int i = 0; i < 5; ++i) r.Key(Qt::Key_F10, true);
  EXPECT_EQ(r.window.findChildren<OwnedWindowWidget*>().size(), 1);
}

// F11 on the real window: full screen with the menu bar still there, the board laid out by the
// whole window, and back to the window as it was.
TEST(GameWindows, F11TakesTheWindowFullScreenWithItsMenuBarAndBackAsItWas) {
  RealGame r;
  const QSize screen = r.window.screen()->geometry().size();
  ASSERT_NE(screen, QSize(640, 480));
  r.Key(Qt::Key_F11);
  ASSERT_TRUE(WaitUntil([&] { return r.window.isFullScreen() && r.window.size() == screen; }));
  QApplication::processEvents();
  EXPECT_TRUE(r.window.menuBar()->isVisible());
  EXPECT_GT(r.window.menuBar()->height(), 0);
  EXPECT_EQ(r.window.view()->mapTo(&r.window, QPoint(0, 0)).y(), r.window.menuBar()->height());
  const ScreenLayout& layout = r.game.screen().layout();
  EXPECT_EQ(layout.CellSize, ComputeCellSize(screen.width(), screen.height()));
  EXPECT_EQ(layout.WindowWidth, 640);
  EXPECT_TRUE(r.game.preferences().fullscreen);

  r.Key(Qt::Key_Escape);
  r.Key(Qt::Key_F11, true);
  QApplication::processEvents();
  EXPECT_TRUE(r.window.isFullScreen());

  r.Key(Qt::Key_F11);
  ASSERT_TRUE(WaitUntil([&] { return !r.window.isFullScreen(); }));
  ASSERT_TRUE(WaitUntil([&] { return r.window.size() == QSize(640, 480); }));
  QApplication::processEvents();
  EXPECT_EQ(layout.CellSize, 14);
  EXPECT_EQ(layout.WindowWidth, 640);
  EXPECT_EQ(layout.WindowHeight, 480);
}

// The editor's buttons by the keyboard: it starts on the grid, where Enter is Save's; Tab takes
// it to Save, then Cancel, and Enter presses the one it is on, once however long it is held.
TEST(GameWindows, EnterPressesTheEditorButtonThatHasTheKeyboard) {
  struct Case {
    const char* what;
    int tabs;
    bool autoRepeatFirst;
    bool stored;
  };
  const Case cases[] = {
      {"on the grid, where it starts", 0, false, true},
      {"on Save, after a Tab", 1, false, true},
      {"on Cancel, after two Tabs", 2, false, false},
      {"a repeat of an Enter held since before, then Enter on Cancel", 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealGame r;
    QPointer<OwnedWindowWidget> editor = r.EditBoard1();
    ASSERT_FALSE(editor.isNull());
    RealGame::Activate(*editor);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Board grid"));
    for (int i = 0; i < c.tabs; ++i) QTest::keyClick(editor->windowHandle(), Qt::Key_Tab);
    if (c.tabs > 0) {
      EXPECT_EQ(
          QApplication::focusWidget(),
          FindByText(*editor, c.tabs == 1 ? QStringLiteral("Save") : QStringLiteral("Cancel")));
    }
    if (c.autoRepeatFirst) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(QApplication::focusWidget(), &repeat);
      EXPECT_FALSE(RealGame::Ended(editor)) << "a repeat pressed a button";
    }
    QTest::keyClick(editor->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(RealGame::Ended(editor));
    EXPECT_EQ(r.StoredCell(7, 7), c.stored ? CellCode::Wall : CellCode::Empty);
    EXPECT_EQ(r.game.game().loaded.Boards.FindNumber(1)->Grid[7][7],
              c.stored ? CellCode::Wall : CellCode::Empty);
  }
}

TEST(GameWindows, TheTopScoresWindowStartsOnCloseAndResetAsksYesOrNoFirst) {
  RealGame r;
  ScoreTable given = r.game.scores().Table();
  SetFieldText(given[1].Name, "second");
  given[1].Score = 40;
  GiveScoreTable(r.game, given);
  const ScoreTable& scores = r.game.scores().Table();
  const auto before = EncodeScoreTable(scores);

  // A Space where the keyboard starts closes the window and clears nothing.
  r.window.MenuAction(CommandId::TopScores)->trigger();
  QPointer<OwnedWindowWidget> shown = r.Owned(QStringLiteral("TopScores"));
  ASSERT_FALSE(shown.isNull());
  RealGame::Activate(*shown);
  EXPECT_EQ(QApplication::focusWidget(), FindByText(*shown, QStringLiteral("Close")));
  QTest::keyClick(shown->windowHandle(), Qt::Key_Space);
  EXPECT_TRUE(RealGame::Ended(shown));
  EXPECT_EQ(EncodeScoreTable(scores), before);

  // Reset Scores asks; Enter there answers No, the answer it starts on.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No by Enter");
    r.window.MenuAction(CommandId::TopScores)->trigger();
    shown = r.Owned(QStringLiteral("TopScores"));
    ASSERT_FALSE(shown.isNull());
    QString question;
    auto modal = WhenModal([&](QWidget& box) {
      question = static_cast<QMessageBox&>(box).text();
      EXPECT_EQ(static_cast<QMessageBox&>(box).defaultButton(),
                FindByText<QPushButton>(box, QStringLiteral("No")));
      if (yes)
        FindByText(box, QStringLiteral("Yes"))->click();
      else
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    FindByText(*shown, QStringLiteral("Reset Scores"))->click();
    EXPECT_EQ(question, QStringLiteral("Clear the top scores?"));
    EXPECT_EQ(FieldText(scores[1].Name), yes ? "" : "second");
    FindByText(*shown, QStringLiteral("Close"))->click();
  }
}

// The window's close with a drawing in the editor: the player says what becomes of it. An
// end asked from outside asks nothing and stores nothing.
TEST(GameWindows, ClosingWithTheEditorOpenAsksWhetherToStoreItsBoard) {
  struct Case {
    const char* answer;  // nullptr: the close asked from outside
    bool closes;
    bool stored;
  };
  const Case cases[] = {
      {"Go Back", false, false},
      {"Throw Away", true, false},
      {"Store", true, true},
      {nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "a signal");
    RealGame r;
    QtEndRequests ends(r.window, r.dialogs);
    QPointer<OwnedWindowWidget> editor = r.EditBoard1();
    ASSERT_FALSE(editor.isNull());
    QStringList answers;
    QString question;
    auto modal = WhenModal([&](QWidget& box) {
      question = static_cast<QMessageBox&>(box).text();
      for (QAbstractButton* button : static_cast<QMessageBox&>(box).buttons())
        answers << button->text();
      if (QAbstractButton* button = FindByText(box, QString::fromLatin1(c.answer))) button->click();
    });
    if (c.answer)
      r.window.close();  // the frame's close box
    else
      ends.End(false);
    if (c.answer) {
      EXPECT_EQ(question, QStringLiteral("Store the board being edited before WyrmPath closes?"));
      answers.sort();
      EXPECT_EQ(answers, (QStringList{"Go Back", "Store", "Throw Away"}));
    } else {
      EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    }
    EXPECT_EQ(r.window.isVisible(), !c.closes);
    EXPECT_EQ(RealGame::Ended(editor), c.closes);
    EXPECT_EQ(r.StoredCell(7, 7), c.stored ? CellCode::Wall : CellCode::Empty);
  }
}

}  // namespace
}  // namespace wyrm::test
