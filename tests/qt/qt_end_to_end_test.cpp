// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>

#include "posix/SystemClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "scores/ScoreRecord.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// The real game on the real window, in Qt's offscreen platform: chosen from the menu, run by
// the real 50 ms timer, steered with key events, and quit, as a player would.
namespace wyrm::test {
namespace {

class EndToEndTest : public ::testing::Test, public WithApp {
 protected:
  EndToEndTest()
      : files(home.path()), dialogs(window), game(Platform{window, dialogs, files, clock}) {
    WriteSetFile(home.File("standard.set"), {Board(1, OpenField()), Board(2, OpenField())});
    window.Attach(game);
    game.OnSetUp();
    window.show();
    WaitUntil([&] { return window.isVisible(); });
    window.activateWindow();
    WaitUntil([&] { return window.view()->hasFocus(); });
  }

  void Press(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.view(), &press);
  }

  TempDir home;
  TestFileStore files;
  SystemClock clock;
  QtMainWindow window;
  QtDialogs dialogs;
  GameWindow game;
};

TEST_F(EndToEndTest, ASnakeStartedFromTheMenuMovesWhereTheKeysSendItAndQuitWritesTheFiles) {
  std::filesystem::remove(home.File("standard.set"));
  SceneOf(game).loaded.SetUnwritten =
      true;  // a change of the set not yet in its file: written at quit
  window.MenuAction(CommandId::NewGame)->trigger();
  ASSERT_TRUE(game.game().round.InGame);
  ASSERT_TRUE(WaitUntil([&] { return !game.game().field.Intro; }, 5000))
      << "the countdown never ended";
  // Up from the entrance for a few moves, then to the right.
  ASSERT_TRUE(
      WaitUntil([&] { return game.game().field.Head && game.game().field.Head->Y <= 27; }, 5000));
  Press(Qt::Key_Right);
  EXPECT_EQ(game.game().field.Direction, Direction::Right);
  std::int16_t x = game.game().field.Head->X;
  ASSERT_TRUE(
      WaitUntil([&] { return game.game().field.Head && game.game().field.Head->X >= x + 2; }, 5000))
      << "the snake did not go right";
  EXPECT_FALSE(game.game().field.Ending);

  // Up pauses: the snake stays where it is while the clock would have moved it.
  Press(Qt::Key_Up);
  const SnakeSegment* head = game.game().field.Head;
  std::int16_t hx = head->X, hy = head->Y;
  WaitUntil([] { return false; }, 400);
  EXPECT_EQ(game.game().field.Head, head);
  EXPECT_EQ(head->X, hx);
  EXPECT_EQ(head->Y, hy);

  // Quit offers to save the game; no. Then the set and the score table are written.
  bool asked = false;
  auto modal = WhenModal([&](QWidget& box) {
    asked = true;
    static_cast<QDialog&>(box).reject();
  });
  window.MenuAction(CommandId::Quit)->trigger();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(ReadBytes(home.File("standard.set")).size(), 2u * 1924u);
  EXPECT_EQ(ReadBytes(home.File("topScore.scr")).size(), kScoreTableSize);
}

// The editor as a player meets it: a stroke painted with the mouse, then Ctrl+Z pressed
// while its Save button has the keyboard.
TEST_F(EndToEndTest, CtrlZReachesTheBoardEditorAndTakesTheLastStrokeBack) {
  window.MenuAction(CommandId::ModifyBoard)->trigger();
  OwnedWindowWidget* editor = nullptr;
  for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>())
    if (owned->isVisible() && owned->windowTitle() == QStringLiteral("Board")) editor = owned;
  ASSERT_NE(editor, nullptr);
  const int cell = game.screen().layout().CellSize;
  auto mouse = [&](QEvent::Type type, int x, int y) {
    QPoint at(x * cell + cell / 2, y * cell + cell / 2);
    QMouseEvent event(type, at, editor->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(editor, &event);
  };
  mouse(QEvent::MouseButtonPress, 7, 7);
  mouse(QEvent::MouseButtonRelease, 7, 7);
  mouse(QEvent::MouseButtonPress, 9, 9);
  mouse(QEvent::MouseButtonRelease, 9, 9);
  ASSERT_EQ(EditorBoard(game).EditGrid[7][7], CellCode::Wall);
  ASSERT_EQ(EditorBoard(game).EditGrid[9][9], CellCode::Wall);

  QPushButton* save = FindByText<QPushButton>(*editor, QStringLiteral("Save"));
  ASSERT_NE(save, nullptr);
  QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  QApplication::sendEvent(save, &undo);

  EXPECT_EQ(EditorBoard(game).EditGrid[9][9], CellCode::Empty);
  EXPECT_EQ(EditorBoard(game).EditGrid[7][7], CellCode::Wall);
  QPoint at(9 * cell + cell / 2, 9 * cell + cell / 2);
  EXPECT_EQ(editor->grab().toImage().pixelColor(at), QColor(Qt::white));
  save->click();
  EXPECT_EQ(game.game().loaded.Boards.FindNumber(1)->Grid[7][7], CellCode::Wall);
  EXPECT_EQ(game.game().loaded.Boards.FindNumber(1)->Grid[9][9], CellCode::Empty);
}

}  // namespace
}  // namespace wyrm::test
