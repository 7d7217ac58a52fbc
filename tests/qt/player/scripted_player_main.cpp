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
//
// WYRM_PAUSE_AT=N stops the program at the N-th step of its file writes (opening the new
// file, each write of at most 4 KiB, flush, close, rename, folder sync), before the step, and
// says "paused N"; the test kills it there.
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/FileOps.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtOwnedWindow.h"
#include "platform/qt/QtProgram.h"
#include "resources/CommandIds.h"
#include "tests/qt/player/CrashSeries.h"

namespace {

using namespace wyrm;
namespace series = wyrm::test::series;

constexpr int kStepMs = 25;  // between the player's actions, so a timed kill can land there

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

  void Trigger(int command) {
    QAction* action = p_.window.MenuAction(command);
    if (!action || !action->isEnabled()) Fail("command " + std::to_string(command) + " is grayed");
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

  QWidget& Owned(const char* className) {
    for (auto* widget : p_.window.findChildren<OwnedWindowWidget*>())
      if (widget->objectName() == QLatin1String(className) && !widget->finished()) return *widget;
    Fail(std::string("no open ") + className);
  }

  void Press(QWidget& editor, Point cell) {
    int size = p_.game.layout.CellSize;
    QPointF at(cell.x * size + size / 2, cell.y * size + size / 2);
    QPointF global = editor.mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&editor, &event);
    }
  }

  // Browses with Next Board until `shown` holds.
  bool Browse(const std::function<bool(GameWindow&)>& shown) {
    for (int i = 0; i <= p_.game.loaded.Boards.Count(); ++i) {
      if (p_.game.loaded.ShownBoard && shown(p_.game)) return true;
      Trigger(cmd::NextBoard);
    }
    return false;
  }

  // The editor open: one stroke on the step's cell, then Save.
  void EditAndSave(int step, std::function<void()> then) {
    Later([this, step, then] {
      Press(Owned("BoardEditorWindow"), series::PressedCell(step));
      Later([this, then] {
        Click(Owned("BoardEditorWindow"), QStringLiteral("Save"));
        then();
      });
    });
  }

  void Series(int step, int end) {
    if (step >= end) {
      Say("done");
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
        Trigger(cmd::AddBoard);
        return EditAndSave(step, confirmed);
      case series::Kind::ModifyFirstBoard:
        if (!Browse([](GameWindow& game) {
              return game.loaded.ShownBoard == game.loaded.Boards.At(0);
            }))
          Fail("board 1 is not shown");
        Trigger(cmd::ModifyBoard);
        return EditAndSave(step, confirmed);
      case series::Kind::DeleteSecondBoard:
        if (!Browse([](GameWindow& game) {
              return game.loaded.Boards.IndexOf(game.loaded.ShownBoard) == 1;
            }))
          Fail("the second board is not shown");
        Trigger(cmd::DeleteBoard);
        return confirmed();
      case series::Kind::ResetScores:
        Trigger(cmd::TopScores);
        return Later([this, confirmed] {
          AnswerModal(QStringLiteral("Yes"));  // "Clear the top scores?"
          Click(Owned("ScoreWindow"), QStringLiteral("Reset Scores"));
          confirmed();
          Click(Owned("ScoreWindow"), QStringLiteral("Close"));
        });
    }
  }

  void Play(bool thenAsk) {
    Trigger(cmd::NewGame);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, thenAsk] {
      if (!p_.game.round.InGame || p_.game.field.Intro || !p_.game.field.Head) return;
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
      Trigger(cmd::StopGame);
    });
    poll->start(5);
  }

 private:
  QtProgram& p_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  const char* pause = std::getenv("WYRM_PAUSE_AT");
  PausingOps ops(pause ? std::atol(pause) : 0);

  PrepareToolkit();
  QApplication app(argc, argv);
  SetUpApplication(app);
  QtProgram program(ops);
  program.Start();
  Script script(program);

  if (mode == "series" && argc == 4) {
    Say("started %d", program.game.loaded.Boards.Count());
    int from = std::atoi(argv[2]), to = std::atoi(argv[3]);
    script.Later([&script, from, to] { script.Series(from, to); });
  } else if (mode == "play" || mode == "question") {
    script.Later([&script, mode] { script.Play(mode == "question"); });
  } else {
    std::fputs("usage: wyrm_scripted_player play | question | series FROM TO\n", stderr);
    return 1;
  }
  int status = app.exec();
  Say("ended");
  return status;
}
