// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: the least a Qt 6 Widgets program with the game's
// window does. A main window of 640 x 480 with the game's menu bar, a 434 x 434 image in its
// client area, and a precise 50 ms timer that paints one 14 x 14 cell of the image per tick
// and asks to show just that cell. It records the same event log as the game's back end.
// The cells follow one another over the image; with "same-cell" it paints one cell over and
// over, as the game paints again where it painted the tick before.
// Usage: WYRM_TRACE=LOG wyrm_bench_floor SECONDS [same-cell]
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "bench/RunMarks.h"
#include "qt/QtTrace.h"
#include "ui/Commands.h"

namespace wyrm::bench {
namespace {

constexpr int kCell = 14;
constexpr int kBoardPixels = 31 * kCell;  // 434

class FloorView : public QWidget {
 public:
  explicit FloorView(bool sameCell)
      : image_(kBoardPixels, kBoardPixels, QImage::Format_RGB32), sameCell_(sameCell) {
    image_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // One cell painted, one cell shown.
  void Tick() {
    int at = sameCell_ ? 0 : step_;
    QRect cell((at % 31) * kCell, (at / 31 % 31) * kCell, kCell, kCell);
    QPainter(&image_).fillRect(cell, step_ / 961 % 2 ? Qt::white : Qt::darkGreen);
    ++step_;
    update(cell);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.drawImage(0, 0, image_);
    if (trace::On()) {
      std::int64_t area = 0;
      for (const QRect& rect : event->region()) area += std::int64_t{rect.width()} * rect.height();
      trace::Write("paint", trace::Now(), area);
    }
  }

 private:
  QImage image_;
  bool sameCell_;
  int step_ = 0;
};

}  // namespace
}  // namespace wyrm::bench

int main(int argc, char** argv) {
  using namespace wyrm::bench;
  int seconds = 0;
  if (argc > 1) {
    const std::string_view arg = argv[1];
    auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
    if (error != std::errc() || end != arg.data() + arg.size()) seconds = 0;
  }
  if (seconds <= 0 || !wyrm::trace::On()) {
    std::fputs("usage: WYRM_TRACE=LOG wyrm_bench_floor SECONDS [same-cell]\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);

  QMainWindow window;
  QMenu* menu = nullptr;
  int popup = -1;
  for (const wyrm::Command& command : wyrm::Commands()) {
    if (static_cast<int>(command.popup) != popup) {
      popup = static_cast<int>(command.popup);
      std::string_view title = wyrm::kPopupTitles[popup];
      menu = window.menuBar()->addMenu(QString::fromUtf8(title.data(), title.size()));
    } else if (command.separatorBefore) {
      menu->addSeparator();
    }
    menu->addAction(QString::fromUtf8(command.text.data(), command.text.size()));
  }
  auto* view = new FloorView(argc > 2 && std::string_view(argv[2]) == "same-cell");
  window.setCentralWidget(view);
  window.resize(640, 480);

  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, view, [view] {
    std::int64_t start = wyrm::trace::Now();
    view->Tick();
    wyrm::trace::Write("tick", start, wyrm::trace::Now() - start);
  });

  // As the game: settle a second after the first frame, then run the timer for the play.
  struct FirstPaint : QObject {
    std::function<void()> seen;
    QWidget* view;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (seen && watched == view && event->type() == QEvent::Paint) std::exchange(seen, nullptr)();
      return false;
    }
  } firstPaint;
  firstPaint.view = view;
  firstPaint.seen = [&] {
    QTimer::singleShot(1000, [&] {
      MarkPhase("settled");
      Mark("client_w", view->width());
      Mark("client_h", view->height());
      MarkPhase("play_start");
      Mark("play_start", 0);
      timer.start(50);
      QTimer::singleShot(seconds * 1000, [&] {
        Mark("play_end", 0);
        MarkPhase("play_end");
        QCoreApplication::exit(0);
      });
    });
  };
  app.installEventFilter(&firstPaint);

  window.show();
  return app.exec();
}
