#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <cstdlib>

#include "game/GameWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtOwnedWindow.h"
#include "platform/qt/QtTemplateDialog.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ReferencePictures.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"

// Pictures of the real game on the Qt back end: the main window as it starts, in a game, the
// dialogs and the owned windows, written to the shots folder and compared with the committed
// references. The time of day that places the apples is fixed, so each picture is the same
// every run.
namespace wyrm::test {
namespace {

void Save(QWidget& widget, const char* name) {
  SaveAndCompare(widget.grab().toImage(), name);
}

// A board with a few walls inside, so the picture shows more than a frame.
BoardGrid WalledField() {
  BoardGrid grid = OpenField();
  for (int x = 6; x <= 24; ++x) grid[x][10] = Wall;
  for (int y = 16; y <= 26; ++y) grid[8][y] = grid[22][y] = Wall;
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
    // Whatever the shutdown still asks is declined.
    auto modal = WhenModal([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    window.close();
  }

  // Runs a command that opens a modal dialog, saves the dialog's picture and leaves it with
  // the button showing `close`.
  void ShootDialog(int command, const char* name, const char* close = "Ok") {
    bool shot = false;
    auto modal = WhenModal([&](QWidget& dialog) {
      Save(dialog, name);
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

  game.OnCommand(cmd::NewGame);
  // Let the real timer run the countdown and a few moves.
  QElapsedTimer running;
  running.start();
  WaitUntil([&] { return running.elapsed() > 2500; }, 4000);
  // How far the real timer got varies: a picture for a person, not compared.
  EXPECT_TRUE(window.grab().save(ShotsFolder() + "/main_in_game.png"));
  // Stopping offers to save the game: no.
  auto modal = WhenModal([](QWidget& box) { FindByText(box, QStringLiteral("Cancel"))->click(); });
  game.OnCommand(cmd::StopGame);
}

// Play driven tick by tick, so the picture is the same every run: a bent snake, an apple and
// a partly used timer bar; then the same moment after a full repaint.
TEST_F(ScreenshotTest, APlayMomentAndItsRepaint) {
  game.OnCommand(cmd::NewGame);
  game.OnCommand(cmd::Pause);  // the real timer stops; the ticks below stand in for it
  auto ticks = [&](int n) {
    for (int i = 0; i < n; ++i) game.OnTimer(1);
  };
  ticks(24 + 4 * 6);  // the countdown, then six moves up
  game.OnKeyDown(0x27);
  ticks(4 * 5);
  game.OnKeyDown(0x25);
  ticks(4 * 3);
  game.OnKeyDown(0x25);
  ticks(4 * 2);
  QApplication::processEvents();
  Save(window, "main_in_play.png");
  game.RepaintWindow();
  Save(window, "main_repainted.png");
  auto modal = WhenModal([](QWidget& box) { FindByText(box, QStringLiteral("Cancel"))->click(); });
  game.OnCommand(cmd::StopGame);
}

class NoSetScreenshotTest : public ScreenshotTest {
 protected:
  NoSetScreenshotTest() : ScreenshotTest(false) {}
};

TEST_F(NoSetScreenshotTest, MainWindowWithNoSetLoaded) {
  QApplication::processEvents();
  Save(window, "main_no_set.png");
  EXPECT_EQ(game.ShownBoard, nullptr);
}

TEST_F(ScreenshotTest, InformationDialogs) {
  ShootDialog(cmd::About, "about.png");
  ShootDialog(cmd::HowToPlay, "how_to_play.png");
}

TEST_F(ScreenshotTest, SetUpAndNumberDialogs) {
  ShootDialog(cmd::SetUpGame, "setup.png");
  // The number dialog as Add Board shows it, run straight from its template.
  class Idle : public DialogController {
    void OnInit(DialogHost&) override {}
    void OnButton(int, DialogHost& host) override { host.EndDialog(kIdOk); }
    bool CanClose(DialogHost&) override { return true; }
  } idle;
  auto modal = WhenModal([&](QWidget& dialog) {
    Save(dialog, "get_int.png");
    FindByText(dialog, QStringLiteral("Ok"))->click();
  });
  dialogs.RunDialog(kDialogGetInt, idle);
}

TEST_F(ScreenshotTest, OwnedWindows) {
  game.OnCommand(cmd::TopScores);
  QApplication::processEvents();
  auto scores = window.findChildren<OwnedWindowWidget*>(QStringLiteral("ScoreWindow"));
  ASSERT_FALSE(scores.isEmpty()) << "no top scores window";
  Save(*scores.first(), "top_scores.png");

  game.OnCommand(cmd::ModifyBoard);
  QApplication::processEvents();
  int editors = 0;
  for (OwnedWindowWidget* owned : window.findChildren<OwnedWindowWidget*>())
    if (owned->isVisible() && owned->windowTitle() == QStringLiteral("Board")) {
      Save(*owned, "board_editor.png");
      ++editors;
    }
  EXPECT_EQ(editors, 1);
}

}  // namespace
}  // namespace wyrm::test
