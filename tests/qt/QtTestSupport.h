// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/WindowHost.h"
#include "tests/support/FakePlatform.h"

// What the Qt back end's tests share: the application object, a recording of what the main
// window tells the game, and ways to reach the modal dialogs a call opens.
namespace wyrm::test {

// One application for the whole test program, made on first use, on the offscreen platform
// unless the environment names another. Its fonts are only those of fonts.conf (DejaVu Sans),
// whatever else the machine has, so that text looks the same in every run and on every
// machine.
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "wyrm_qt_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("FONTCONFIG_FILE", WYRM_TEST_FONTS);
  // Nor does a scale set for the desktop change the size of their pictures; a run that checks
  // a denser screen asks for its scale with WYRM_TEST_SCALE.
  for (const char* scale : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
    qunsetenv(scale);
  if (!qEnvironmentVariableIsEmpty("WYRM_TEST_SCALE"))
    qputenv("QT_SCALE_FACTOR", qgetenv("WYRM_TEST_SCALE"));
  // Never destroyed: widgets of the statics outlive the tests.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A first base for fixtures whose members are widgets: the application exists before them.
struct WithApp {
  WithApp() { TestApp(); }
};

// Where the test run's pictures go: $WYRM_SHOTS, else build/screenshots.
inline QString ShotsFolder() {
  const char* env = std::getenv("WYRM_SHOTS");
  QString folder = env && *env ? QString::fromLocal8Bit(env) : QStringLiteral(WYRM_SHOTS_DIR);
  QDir().mkpath(folder);
  return folder;
}

// Processes events until `done` holds or `limitMs` has passed; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs `action` on the modal dialog once one is open (from inside its event loop). Keep the
// result while the dialog is expected: dropping it cancels an action that never ran, so it
// cannot meet some later dialog.
[[nodiscard]] inline std::unique_ptr<QTimer> WhenModal(
    const std::function<void(QWidget&)>& action) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    action(*modal);
  });
  timer->start(5);
  return poll;
}

// The first button (or label) showing `text`, mnemonic marks aside.
template <typename T = QAbstractButton>
T* FindByText(QWidget& root, QString text) {
  text.remove(QLatin1Char('&'));
  for (T* widget : root.findChildren<T*>())
    if (widget->text().remove(QLatin1Char('&')) == text) return widget;
  ADD_FAILURE() << "nothing shows " << text.toStdString();
  return nullptr;
}

// Every WindowEvents call, in order, as text.
class RecordingEvents : public WindowEvents {
 public:
  void OnSetUp() override { log.push_back("setup"); }
  void OnPaint() override {
    log.push_back("paint");
    if (onPaint) onPaint();
  }
  void OnSize(int w, int h, SizeKind kind) override {
    log.push_back("size " + std::to_string(w) + "x" + std::to_string(h) + " " +
                  (kind == SizeKind::Normal       ? "normal"
                   : kind == SizeKind::Maximized  ? "maximized"
                   : kind == SizeKind::FullScreen ? "full screen"
                                                  : "minimized"));
  }
  void OnCommand(int id) override {
    log.push_back("command " + std::to_string(id));
    if (onCommand) onCommand(id);
  }
  void OnKeyDown(Key key, bool autoRepeat) override {
    log.push_back("key " + KeyName(key) + (autoRepeat ? " repeated" : ""));
  }
  void OnLeftButtonReleased() override { log.push_back("left released"); }
  void OnRightButtonReleased() override { log.push_back("right released"); }
  void OnTimer(int id) override {
    ++ticks;
    if (onTimer) onTimer(id);
  }
  bool OnCloseRequest() override {
    log.push_back("close request");
    return allowClose;
  }
  void OnKeyboardLost() override { log.push_back("keyboard lost"); }
  bool OnDestroy() override {
    log.push_back("destroy");
    return true;
  }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : log) n += e == entry;
    return n;
  }

  std::vector<std::string> log;
  int ticks = 0;
  bool allowClose = true;
  std::function<void()> onPaint;
  std::function<void(int)> onCommand;
  std::function<void(int)> onTimer;
};

}  // namespace wyrm::test
