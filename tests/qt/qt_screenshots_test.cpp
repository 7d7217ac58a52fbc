// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "qt/QtDialogs.h"
#include "qt/QtMainWindow.h"
#include "qt/QtOwnedWindow.h"
#include "qt/QtTemplateDialog.h"
#include "resources/DialogTemplates.h"
#include "scores/ScoreTable.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ReferencePictures.h"
#include "tests/qt/TextCuts.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "tests/support/InLocale.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"
#include "ui/KeyBindings.h"
#include "ui/ScoreWindow.h"

// Pictures of the real game on the Qt back end: the main window as it starts, in a game, the
// dialogs and the owned windows, written to the shots folder and compared with the committed
// references. The time of day that places the apples is fixed, so each picture is the same
// every run.
namespace wyrm::test {
namespace {

void Save(QWidget& widget, const char* name) {
  SaveAndCompare(widget.grab().toImage(), name);
}

// A dialog as the player sees it: active, its control with the keyboard marked, which it is
// only once the window system has made it active (a moment after it shows, on a busy machine).
void SaveDialog(QWidget& dialog, const char* name) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << name;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    QWidget* focused = dialog.focusWidget();
    return focused && focused->hasFocus();
  })) << name
      << ": no control has the keyboard";
  Save(dialog, name);
}

// A board with a few walls inside, so the picture shows more than a frame.
BoardGrid WalledField() {
  BoardGrid grid = OpenField();
  for (int x = 6; x <= 24; ++x) grid[x][10] = CellCode::Wall;
  for (int y = 16; y <= 26; ++y) grid[8][y] = grid[22][y] = CellCode::Wall;
  return grid;
}

class ScreenshotTest : public ::testing::Test, public WithApp {
 protected:
  explicit ScreenshotTest(bool withSet = true)
      : files(home.path()), dialogs(window), game(Platform{window, dialogs, files, clock}) {
    if (withSet)
      WriteSetFile(home.File("standard.set"), {Board(1, WalledField()), Board(2, OpenField())});
    window.Attach(game);
    // Without a set the start-up says so in a message box first.
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).accept(); });
    game.OnSetUp();
    if (withSet) modal.reset();
    window.show();
    WaitUntil([&] { return window.isVisible(); });
    QApplication::processEvents();
  }
  ~ScreenshotTest() override {
    // Whatever the shutdown still asks is declined; an editor left open is simply dropped.
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.CloseUnasked();
  }

  // Runs a command that opens a modal dialog, saves the dialog's picture and leaves it with
  // the button showing `close`.
  void ShootDialog(CommandId command, const char* name, const char* close = "Ok") {
    bool shot = false;
    auto modal = WhenModal([&](QWidget& dialog) {
      SaveDialog(dialog, name);
      shot = true;
      if (QAbstractButton* button = FindByText(dialog, QString::fromLatin1(close)))
        button->click();
      else
        static_cast<QDialog&>(dialog).reject();
    });
    game.OnCommand(command);
    EXPECT_TRUE(shot) << name;
  }

  TempDir home;
  TestFileStore files;
  FakeClock clock;
  QtMainWindow window;
  QtDialogs dialogs;
  GameWindow game;
};

TEST_F(ScreenshotTest, MainWindowAtStartAndInAGame) {
  Save(window, "main_start.png");
  EXPECT_EQ(window.size(), QSize(640, 480));

  game.OnCommand(CommandId::NewGame);
  // Let the real timer run the countdown and a few moves.
  QElapsedTimer running;
  running.start();
  WaitUntil([&] { return running.elapsed() > 2500; }, 4000);
  // How far the real timer got varies: a picture for a person, not compared.
  EXPECT_TRUE(window.grab().save(ShotsFolder() + "/main_in_game.png"));
  // Stopping offers to save the game: no.
  auto modal = WhenModal([](QWidget& box) { FindByText(box, QStringLiteral("Cancel"))->click(); });
  game.OnCommand(CommandId::StopGame);
}

// Play driven tick by tick, so the picture is the same every run: a bent snake, an apple and
// a partly used timer bar; then the same moment after a full repaint.
TEST_F(ScreenshotTest, APlayMomentAndItsRepaint) {
  game.OnCommand(CommandId::NewGame);
  game.OnCommand(CommandId::Pause);  // the real timer stops; the ticks below stand in for it
  auto ticks = [&](int n) {
    for (int i = 0; i < n; ++i) game.OnTimer(1);
  };
  ticks(24 + 4 * 6);  // the countdown, then six moves up
  game.OnKeyDown(Key::Right, false);
  ticks(4 * 5);
  game.OnKeyDown(Key::Left, false);
  ticks(4 * 3);
  game.OnKeyDown(Key::Left, false);
  ticks(4 * 2);
  QApplication::processEvents();
  Save(window, "main_in_play.png");
  game.RepaintWindow();
  Save(window, "main_repainted.png");
  auto modal = WhenModal([](QWidget& box) { FindByText(box, QStringLiteral("Cancel"))->click(); });
  game.OnCommand(CommandId::StopGame);
}

class NoSetScreenshotTest : public ScreenshotTest {
 protected:
  NoSetScreenshotTest() : ScreenshotTest(false) {}
};

TEST_F(NoSetScreenshotTest, MainWindowWithNoSetLoaded) {
  QApplication::processEvents();
  Save(window, "main_no_set.png");
  EXPECT_EQ(game.game().loaded.ShownBoard, nullptr);
}

TEST_F(ScreenshotTest, InformationDialogs) {
  ShootDialog(CommandId::About, "about.png");
  ShootDialog(CommandId::HowToPlay, "how_to_play.png");
}

TEST_F(ScreenshotTest, SetUpAndNumberDialogs) {
  ShootDialog(CommandId::SetUpGame, "setup.png");
  // The number dialog as Add Board shows it, run straight from its template.
  class Idle : public DialogController {
    void OnInit(DialogHost&) override {}
    void OnButton(int, DialogHost& host) override { host.Accept(); }
    bool CanClose(DialogHost&) override { return true; }
  } idle;
  auto modal = WhenModal([&](QWidget& dialog) {
    SaveDialog(dialog, "get_int.png");
    FindByText(dialog, QStringLiteral("Ok"))->click();
  });
  dialogs.RunDialog(kDialogGetInt, idle);
}

// Options -> Preferences in each language the game speaks, every text whole.
TEST_F(ScreenshotTest, PreferencesInEachLanguage) {
  struct Shot {
    const char* lang;
    const char* name;
  };
  for (const Shot shot :
       {Shot{"C.UTF-8", "preferences.png"}, Shot{"de_DE.UTF-8", "preferences_de.png"},
        Shot{"fr_FR.UTF-8", "preferences_fr.png"}}) {
    const char* name = shot.name;
    InLocale locale(shot.lang);
    bool shown = false;
    auto modal = WhenModal([&](QWidget& dialog) {
      SaveDialog(dialog, name);
      for (QWidget* control : dialog.findChildren<QWidget*>()) EXPECT_EQ(CutText(*control), "");
      // Each key field holds every key's name whole, inside its frame and margins.
      for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        for (int k = 0; k < kKeyCount; ++k) {
          const std::string key = ShownKeyName(static_cast<Key>(k));
          EXPECT_LE(
              field->fontMetrics().horizontalAdvance(QString::fromStdString(key)) + 2 * frame + 4,
              field->width())
              << key;
        }
      }
      shown = true;
      static_cast<QDialog&>(dialog).reject();
    });
    game.OnCommand(CommandId::Preferences);
    EXPECT_TRUE(shown) << name;
  }
}

TEST_F(ScreenshotTest, OwnedWindows) {
  game.OnCommand(CommandId::TopScores);
  QApplication::processEvents();
  auto scores = window.findChildren<OwnedWindowWidget*>(QStringLiteral("ScoreWindow"));
  ASSERT_FALSE(scores.isEmpty()) << "no top scores window";
  Save(*scores.first(), "top_scores.png");

  game.OnCommand(CommandId::ModifyBoard);
  QApplication::processEvents();
  int editors = 0;
  for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>())
    if (owned->isVisible() && owned->windowTitle() == QStringLiteral("Board")) {
      Save(*owned, "board_editor.png");
      ++editors;
    }
  EXPECT_EQ(editors, 1);
}

// Save on a board whose exit is cut off: the question, the editor with the cells at fault
// marked while it is asked, and the editor after going back.
TEST_F(ScreenshotTest, EditorAsksBeforeStoringABoardThatCannotBeFinished) {
  game.OnCommand(CommandId::ModifyBoard);
  QApplication::processEvents();
  OwnedWindowWidget* editor = nullptr;
  for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>())
    if (owned->isVisible() && owned->windowTitle() == QStringLiteral("Board")) editor = owned;
  ASSERT_NE(editor, nullptr);
  // The wall across row 10 closed at both ends.
  BoardEditorWindow& drawing = *SceneSets(game).Editor();
  auto at = [&](int x) {
    return Point{game.screen().layout().CellSize * x + 2, game.screen().layout().CellSize * 10 + 2};
  };
  drawing.OnLeftButtonPressed(at(5));
  drawing.OnMouseMove(at(25));
  drawing.OnLeftButtonReleased(at(25));
  for (int x : {1, 2, 3, 4, 26, 27, 28, 29}) {
    drawing.OnLeftButtonPressed(at(x));
    drawing.OnLeftButtonReleased(at(x));
  }

  bool asked = false;
  auto modal = WhenModal([&](QWidget& dialog) {
    asked = true;
    SaveDialog(dialog, "editor_question.png");
    Save(*editor, "board_editor_marked.png");
    FindByText(dialog, QStringLiteral("Go Back"))->click();
  });
  FindByText(*editor, QStringLiteral("Save"))->click();
  EXPECT_TRUE(asked);
  QApplication::processEvents();
  Save(*editor, "board_editor_back.png");
}

// The windows of the top scores, oldest first.
QList<OwnedWindowWidget*> ScoreWidgets(QtMainWindow& window) {
  return window.findChildren<OwnedWindowWidget*>(QStringLiteral("ScoreWindow"));
}

// What the desktop does when a window is uncovered.
void Uncover(QWidget& widget) {
  QExposeEvent expose{QRegion(widget.rect())};
  QApplication::sendEvent(widget.windowHandle(), &expose);
  QApplication::processEvents();
}

// The list of a top scores window, without its buttons: only the active window shows which
// button has the keyboard.
QImage Table(QWidget& window) {
  int top = window.height();
  for (QWidget* button : window.findChildren<QPushButton*>()) top = std::min(top, button->y());
  return window.grab(QRect(0, 0, window.width(), top)).toImage();
}

TEST_F(ScreenshotTest, AnUncoveredTopScoresWindowShowsTheTableAsItIsNow) {
  ScoreTable table = game.scores().Table();
  for (std::size_t k = 1; k < table.size(); ++k) {
    SetFieldText(table[k].Name, "p" + std::to_string(k));
    table[k].Score = 1000 - static_cast<int>(k);
  }
  GiveScoreTable(game, table);
  game.OnCommand(CommandId::TopScores);
  game.OnCommand(CommandId::TopScores);
  QApplication::processEvents();
  auto windows = ScoreWidgets(window);
  ASSERT_EQ(windows.size(), 2);
  QImage before = Table(*windows[0]);

  // Reset in the newer window: the older one, uncovered, lists the cleared table too.
  auto yes = WhenModal([](QWidget& box) { FindByText(box, QStringLiteral("Yes"))->click(); });
  FindByText(*windows[1], QStringLiteral("Reset Scores"))->click();
  QApplication::processEvents();
  EXPECT_NE(Table(*windows[1]), before);
  Uncover(*windows[0]);
  EXPECT_EQ(Table(*windows[0]), Table(*windows[1]));

  // An entry made at game over opens a new window; the older ones show it once uncovered.
  ScoreRecord entry;
  SetFieldText(entry.Name, "Newest");
  entry.Score = 777;
  SceneScores(game).Change(
      {ScoreChange::Kind::Enter, entry.Score, entry});  // the open ones not told
  SceneScoreWindows(game).Open();
  QApplication::processEvents();
  windows = ScoreWidgets(window);
  ASSERT_EQ(windows.size(), 3);
  EXPECT_NE(Table(*windows[0]), Table(*windows[2]));
  for (int older : {0, 1}) {
    Uncover(*windows[older]);
    EXPECT_EQ(Table(*windows[older]), Table(*windows[2])) << older;
  }
}

// The red pixels of each row of the list, in device pixels: for each row the columns that
// hold some.
std::vector<std::vector<bool>> RedColumns(const QImage& image, int rowHeight, int rows) {
  std::vector<std::vector<bool>> red(static_cast<std::size_t>(rows),
                                     std::vector<bool>(static_cast<std::size_t>(image.width())));
  for (int y = 0; y < rows * rowHeight && y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 120 && c.blue() < 120)
        red[static_cast<std::size_t>(y / rowHeight)][static_cast<std::size_t>(x)] = true;
    }
  return red;
}

// The widest texts the list can be given stay inside their columns, apart from each other
// and whole, on a plain screen and on one of twice the density.
TEST_F(ScreenshotTest, TheWidestNamesAndNumbersFitTheirColumnsOfTheTopScores) {
  const char* names[] = {"MMMMMMMM", "WWWWWWWW", "Jonathan", "@@@@@@@@", "mmmmmmmm",
                         "",         "Ab",       "iiiiiiii", "MMMMMMMM", ""};
  ScoreTable table = game.scores().Table();
  for (std::size_t k = 0; k < table.size(); ++k) {
    ScoreRecord& entry = table[k];
    SetFieldText(entry.Name, names[k]);
    entry.Score =
        k % 2 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    entry.Level = 10;
    entry.BoardNumber = k % 2 ? -32768 : 32767;
    entry.Time = std::numeric_limits<std::int32_t>::max();
  }
  std::memcpy(table[9].Name.data(), "MMMMMMMMM", 9);  // no NUL in its 9 bytes
  GiveScoreTable(game, table);
  game.OnCommand(CommandId::TopScores);
  QApplication::processEvents();
  auto windows = ScoreWidgets(window);
  ASSERT_EQ(windows.size(), 1);
  Save(*windows[0], "top_scores_widest.png");

  // The columns' extents across the 300-pixel window: each text must lie inside its own.
  const int edges[5][2] = {{2, 64}, {68, 142}, {146, 180}, {184, 224}, {228, 296}};
  for (qreal ratio : {1.0, 2.0}) {
    QtSurface surface(windows[0]);
    surface.Fit(QSize(300, 300), ratio);
    surface.Erase(Qt::white);
    SceneScoreWindows(game).Newest()->OnPaint(surface);
    QImage image = surface.image();
    image.save(ShotsFolder() + QStringLiteral("/top_scores_widest_x%1.png").arg(ratio));
    int scale = static_cast<int>(ratio);
    auto red = RedColumns(image, 20 * scale, 11);
    for (int row = 0; row < 11; ++row) {
      const auto& line = red[static_cast<std::size_t>(row)];
      for (int x = 0; x < image.width(); ++x) {
        if (!line[static_cast<std::size_t>(x)]) continue;
        bool inside = false;
        for (const auto& edge : edges)
          inside = inside || (x >= edge[0] * scale && x < edge[1] * scale);
        EXPECT_TRUE(inside) << "ratio " << ratio << " row " << row << ": red at x " << x;
      }
      // Nothing lost at the window's edges, and every column of a filled row shows text.
      int first = row == 6 ? 1 : 0;  // the one empty name
      for (int column = first; column < 5; ++column) {
        bool any = false;
        for (int x = edges[column][0] * scale; x < edges[column][1] * scale; ++x)
          any = any || line[static_cast<std::size_t>(x)];
        EXPECT_TRUE(any) << "ratio " << ratio << " row " << row << " column " << column;
      }
    }
  }
}

}  // namespace
}  // namespace wyrm::test
