// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, put together by QtProgram as app/main.cpp does it, played by a script
// through its menu and its windows, for the tests that end it from outside. It says on
// standard output what it has done, a line at a time, so the test knows when to strike.
//
//   wyrm_scripted_player play             a game in play: "playing"
//   wyrm_scripted_player question         the save question of a stopped game open: "asking"
//   wyrm_scripted_player series FROM TO   the crash series' steps FROM to TO - 1: "started N"
//                                         (boards of the set opened), then "begin K" and
//                                         "confirmed K" for each step, "done" at the end
//   wyrm_scripted_player pair WHO FROM TO the steps of program WHO (0 or 1) of the series
//                                         for two programs in one folder, said the same way;
//                                         every message box is answered Ok and said first
//                                         ("message TEXT")
//   wyrm_scripted_player edit             the series' step 1 (board 1 edited and stored), its
//                                         message boxes answered Ok and said, then "done"
//   wyrm_scripted_player quit             the same, then Quit; each question about changes
//                                         that could not be written is said ("asking") and
//                                         answered Retry
//
// WYRM_OPEN=FILE first opens the set FILE through Play → Open Board Set, its name chosen in
// the file dialog, and says "opened N" (its boards); the mode then plays on that set.
//
// WYRM_ANSWER_MESSAGES=1 answers every message box Ok and says it first, as the pair mode does.
// WYRM_WAIT_FOR=FILE holds the series after "started N" until FILE exists, so the test can
// change the program's limits between its start and its writes.
//
// WYRM_OUT_OF_MEMORY_WHEN=FILE: once FILE exists, an event handler runs out of memory
// (std::bad_alloc), as any of the game's might.
//
// WYRM_PAUSE_AT=N stops the program at the N-th step of its file writes (opening the new
// file, each write of at most 4 KiB, flush, close, rename, folder sync), before the step, and
// says "paused N"; the test kills it there.
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "posix/FileOps.h"
#include "posix/ProcessLimits.h"
#include "qt/QtApplication.h"
#include "qt/QtGameApplication.h"
#include "qt/QtOwnedWindow.h"
#include "qt/QtProgram.h"
#include "tests/qt/player/CrashSeries.h"
#include "ui/Commands.h"

namespace {

using namespace wyrm;
namespace series = wyrm::test::series;

constexpr int kStepMs = 25;          // between the player's actions, so a timed kill can land there
constexpr int kLooksAtTheList = 20;  // polls of 5 ms at the file dialog's list

void Say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "wyrm_scripted_player: %s\n", what.c_str());
  std::_Exit(3);
}

// The system's calls, with writes cut into pieces and a stop at a chosen step.
class PausingOps : public PosixFileOps {
 public:
  explicit PausingOps(long pauseAt) : pauseAt_(pauseAt) {}
  int Open(const std::string& path, int flags, mode_t mode) override {
    if (flags & O_WRONLY) Step();
    return PosixFileOps::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    Step();
    return PosixFileOps::Write(fd, data, std::min<std::size_t>(size, 4096));
  }
  int Fsync(int fd) override {
    Step();
    return PosixFileOps::Fsync(fd);
  }
  int Rename(const std::string& from, const std::string& to) override {
    Step();
    return PosixFileOps::Rename(from, to);
  }
  int SyncFolder(const std::string& folder) override {
    Step();
    return PosixFileOps::SyncFolder(folder);
  }

 private:
  void Step() {
    if (++steps_ != pauseAt_) return;
    Say("paused %ld", steps_);
    for (;;) ::pause();
  }
  long pauseAt_;
  long steps_ = 0;
};

class Script {
 public:
  explicit Script(QtProgram& program) : p_(program) {}

  void Later(std::function<void()> next) { QTimer::singleShot(kStepMs, qApp, std::move(next)); }

  void Trigger(CommandId command) {
    QAction* action = p_.window.MenuAction(command);
    if (!action || !action->isEnabled())
      Fail("command " + std::to_string(Number(command)) + " is grayed");
    action->trigger();
  }

  // Clicks `button` in the modal dialog the next action opens, once it shows.
  void AnswerModal(const QString& button) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      Click(*modal, button);
    });
    poll->start(5);
  }

  static void Click(QWidget& root, const QString& text) {
    for (QPushButton* button : root.findChildren<QPushButton*>())
      if (button->text().remove(QLatin1Char('&')) == text) return button->click();
    Fail("no button " + text.toStdString() + " in " + root.windowTitle().toStdString());
  }

  QWidget& Owned(const char* objectName) {
    for (auto* widget : p_.window.findChildren<OwnedWindowWidget*>())
      if (widget->objectName() == QLatin1String(objectName) && !widget->finished()) return *widget;
    Fail(std::string("no open ") + objectName);
  }

  void Press(QWidget& editor, Point cell) {
    int size = p_.game.screen().layout().CellSize;
    QPointF at(QPoint(cell.x * size + size / 2, cell.y * size + size / 2));
    QPointF global = editor.mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&editor, &event);
    }
  }

  // Play → Open Board Set, with `file` chosen in the file dialog once it shows.
  void OpenThroughDialog(const std::string& file) {
    auto* poll = new QTimer(qApp);
    auto looks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, file, looks] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      // As a player would, it reads the list of the folder's files a moment before it
      // chooses: the dialog starts more threads once the list is there.
      auto* model = dialog->findChild<QFileSystemModel*>();
      if (!model || model->rowCount(model->index(dialog->directory().absolutePath())) == 0) return;
      if (++*looks < kLooksAtTheList) return;
      poll->stop();
      poll->deleteLater();
      // The name typed into the dialog's name field, and Open, as its button does.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) Fail("the file dialog has no name field");
      name->setText(QString::fromStdString(file));
      static_cast<QDialog*>(dialog)->accept();  // through the public slot
    });
    poll->start(5);
    Trigger(CommandId::OpenBoardSet);
  }

  // Browses with Next Board until `shown` holds.
  bool Browse(const std::function<bool(GameWindow&)>& shown) {
    for (int i = 0; i <= p_.game.game().loaded.Boards.Count(); ++i) {
      if (p_.game.game().loaded.ShownBoard && shown(p_.game)) return true;
      Trigger(CommandId::NextBoard);
    }
    return false;
  }

  // The editor open: one stroke on the cell, then Save.
  void EditAndSave(Point cell, const std::function<void()>& then) {
    Later([this, cell, then] {
      Press(Owned("BoardEditorWindow"), cell);
      Later([this, then] {
        Click(Owned("BoardEditorWindow"), QStringLiteral("Save"));
        then();
      });
    });
  }

  // The top scores window's Reset Scores, confirmed, and the window closed.
  void ResetScores(const std::function<void()>& confirmed) {
    Trigger(CommandId::TopScores);
    Later([this, confirmed] {
      AnswerModal(QStringLiteral("Yes"));  // "Clear the top scores?"
      Click(Owned("ScoreWindow"), QStringLiteral("Reset Scores"));
      confirmed();
      Click(Owned("ScoreWindow"), QStringLiteral("Close"));
    });
  }

  // Runs `next` once `path` exists.
  void WhenFileExists(const std::string& path, const std::function<void()>& next) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, next] {
      if (::access(path.c_str(), F_OK) != 0) return;
      poll->stop();
      poll->deleteLater();
      next();
    });
    poll->start(5);
  }

  void Series(int step, int end) {
    if (step >= end) {
      Say("done");
      if (afterSeries_) Later(afterSeries_);
      return;
    }
    Say("begin %d", step);
    auto confirmed = [this, step, end] {
      Say("confirmed %d", step);
      Later([this, step, end] { Series(step + 1, end); });
    };
    switch (series::KindOf(step)) {
      case series::Kind::AddBoard:
        AnswerModal(QStringLiteral("Ok"));  // the offered number, one past the highest
        Trigger(CommandId::AddBoard);
        return EditAndSave(series::PressedCell(step), confirmed);
      case series::Kind::ModifyFirstBoard:
        if (!Browse([](GameWindow& game) {
              return game.game().loaded.ShownBoard == game.game().loaded.Boards.At(0);
            }))
          Fail("board 1 is not shown");
        Trigger(CommandId::ModifyBoard);
        return EditAndSave(series::PressedCell(step), confirmed);
      case series::Kind::DeleteSecondBoard:
        if (!Browse([](GameWindow& game) {
              return game.game().loaded.Boards.IndexOf(game.game().loaded.ShownBoard) == 1;
            }))
          Fail("the second board is not shown");
        Trigger(CommandId::DeleteBoard);
        return confirmed();
      case series::Kind::ResetScores:
        return ResetScores(confirmed);
    }
  }

  // Answers every message box with Ok, saying first what it said.
  void AnswerMessages() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A question (Yes or No) is the step's own to answer.
      if (!box || !box->isVisible() || !box->button(QMessageBox::Ok)) return;
      Say("message %s", box->text().toUtf8().constData());
      box->button(QMessageBox::Ok)->click();
    });
    poll->start(5);
  }

  // After the series: Quit, each question about changes not written answered Retry.
  void QuitAfterSeries() {
    afterSeries_ = [this] {
      auto* poll = new QTimer(qApp);
      QObject::connect(poll, &QTimer::timeout, poll, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->button(QMessageBox::Retry)) return;
        Say("asking");
        box->button(QMessageBox::Retry)->click();
      });
      poll->start(5);
      Trigger(CommandId::Quit);
    };
  }

  void Pair(int who, int step, int end) {
    if (step >= end) {
      Say("done");
      return;
    }
    Say("begin %d", step);
    auto confirmed = [this, who, step, end] {
      Say("confirmed %d", step);
      Later([this, who, step, end] { Pair(who, step + 1, end); });
    };
    auto show = [this](std::int16_t number) {
      if (!Browse([number](GameWindow& game) {
            return game.game().loaded.ShownBoard->Number == number;
          }))
        Fail("board " + std::to_string(number) + " is not in the set");
    };
    switch (series::PairKindOf(step)) {
      case series::PairKind::Draw:
        show(series::OwnBoard(who));
        Trigger(CommandId::ModifyBoard);
        return EditAndSave(series::PairCell(step), confirmed);
      case series::PairKind::Delete:
        show(series::DeletedBoard(who, step));
        Trigger(CommandId::DeleteBoard);
        return confirmed();
      case series::PairKind::Reset:
        return ResetScores(confirmed);
    }
  }

  void Play(bool thenAsk) {
    Trigger(CommandId::NewGame);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, thenAsk] {
      if (!p_.game.game().round.InGame || p_.game.game().field.Intro || !p_.game.game().field.Head)
        return;
      poll->stop();
      if (!thenAsk) return Say("playing");
      // Stop Game asks whether to save; the question stays open for the test's signal.
      auto* ask = new QTimer(qApp);
      QObject::connect(ask, &QTimer::timeout, ask, [ask] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        ask->stop();
        Say("asking");
      });
      ask->start(5);
      Trigger(CommandId::StopGame);
    });
    poll->start(5);
  }

 private:
  QtProgram& p_;
  std::function<void()> afterSeries_;
};

// A whole number as the test passes it, or the script fails.
long Number(std::string_view text) {
  long number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    Fail("not a number: " + std::string(text));
  return number;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  const char* pause = std::getenv("WYRM_PAUSE_AT");
  PausingOps ops(pause ? Number(pause) : 0);

  RaiseOpenFileLimit();
  IgnoreFileSizeSignal();
  PrepareToolkit();
  QtGameApplication app(argc, argv);
  SetUpApplication(app);
  QtProgram program(ops);
  app.SetOrderlyEnd([&program] { program.ends.End(false); });
  program.Start();
  Script script(program);
  if (const char* file = std::getenv("WYRM_OUT_OF_MEMORY_WHEN"))
    script.WhenFileExists(file, [] { throw std::bad_alloc(); });

  std::function<void()> begin;
  if (mode == "series" && argc == 4) {
    int from = static_cast<int>(Number(argv[2])), to = static_cast<int>(Number(argv[3]));
    const char* waitFor = std::getenv("WYRM_WAIT_FOR");
    begin = [&script, &program, from, to, waitFor] {
      Say("started %d", program.game.game().loaded.Boards.Count());
      auto steps = [&script, from, to] { script.Series(from, to); };
      if (waitFor)
        script.WhenFileExists(waitFor, [&script, steps] { script.Later(steps); });
      else
        script.Later(steps);
    };
  } else if (mode == "pair" && argc == 5) {
    int who = static_cast<int>(Number(argv[2]));
    int from = static_cast<int>(Number(argv[3])), to = static_cast<int>(Number(argv[4]));
    begin = [&script, &program, who, from, to] {
      Say("started %d", program.game.game().loaded.Boards.Count());
      script.Later([&script, who, from, to] { script.Pair(who, from, to); });
    };
  } else if ((mode == "edit" || mode == "quit") && argc == 2) {
    script.AnswerMessages();
    if (mode == "quit") script.QuitAfterSeries();
    begin = [&script, &program] {
      Say("started %d", program.game.game().loaded.Boards.Count());
      script.Later([&script] { script.Series(1, 2); });
    };
  } else if (mode == "play" || mode == "question") {
    begin = [&script, mode] { script.Later([&script, mode] { script.Play(mode == "question"); }); };
  } else {
    std::fputs(
        "usage: wyrm_scripted_player play | question | edit | quit | series FROM TO | pair WHO "
        "FROM TO\n",
        stderr);
    return 1;
  }
  if (mode == "pair" || std::getenv("WYRM_ANSWER_MESSAGES")) script.AnswerMessages();
  if (const char* file = std::getenv("WYRM_OPEN")) {
    script.Later([&script, &program, file, begin] {
      script.OpenThroughDialog(file);
      Say("opened %d", program.game.game().loaded.Boards.Count());
      begin();
    });
  } else {
    begin();
  }
  int status = app.Run();
  Say("ended");
  return status != 0 ? status : program.ExitStatus();
}
