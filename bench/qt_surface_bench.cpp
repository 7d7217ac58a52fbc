// One tick's drawing through the Qt back end's surface: the head, body and tail sprites of a
// move, the blanked tail cell and the bar strip, into the backing image, and then once more
// with the window shown so the changed rectangles also go through Qt's repaint.
// Run: QT_QPA_PLATFORM=offscreen build/bench/wyrm_qt_surface_bench (offscreen is the default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/QtSurface.h"

namespace wyrm::bench {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Shows the surface's image the way the game's client area does.
class SurfaceView : public QWidget {
 public:
  SurfaceView() : surface_(this) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QtSurface& surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    surface_.Blit(painter, event->rect(), Qt::lightGray);
  }

 private:
  QtSurface surface_;
};

// The drawing of one move to the right along row `row` at cell `column`, and the strip of
// the bar the tick erases.
void DrawTick(Surface& surface, int cellSize, int column, int row) {
  auto cell = [cellSize](int x, int y) {
    return Rect{x * cellSize, y * cellSize, cellSize, cellSize};
  };
  constexpr int kRight = 1;
  surface.StretchSprite(SpriteSheet::Head, {0, 16 * kRight}, cell(column, row));
  surface.StretchSprite(SpriteSheet::Body, {0, 16 * kRight}, cell(column - 1, row));
  surface.FillRect(cell(column - 5, row), kWhite);
  surface.StretchSprite(SpriteSheet::Tail, {0, 16 * kRight}, cell(column - 4, row));
  int panelLeft = 31 * cellSize + cellSize / 2;
  surface.FillRect({panelLeft + 10 * cellSize - 2 * (column % 50), 0, 2, cellSize}, kWhite);
}

// Walks the snake over the board's rows so each tick draws other cells.
struct Walker {
  int column = 6, row = 1;
  void Next() {
    if (++column > 29) column = 6, row = row % 29 + 1;
  }
};

QSize WindowFor(int cellSize) {
  return cellSize == 14 ? QSize(640, 456) : QSize(1024, 744);
}

void BM_QtTickDrawing(benchmark::State& state) {
  int cellSize = static_cast<int>(state.range(0));
  QtSurface surface(nullptr);
  surface.Fit(WindowFor(cellSize), 1.0);
  Walker walker;
  for (auto _ : state) {
    DrawTick(surface, cellSize, walker.column, walker.row);
    walker.Next();
  }
  benchmark::DoNotOptimize(surface.image().constBits());
}
BENCHMARK(BM_QtTickDrawing)->Arg(14)->Arg(24);

void BM_QtTickDrawingShown(benchmark::State& state) {
  int cellSize = static_cast<int>(state.range(0));
  SurfaceView view;
  view.resize(WindowFor(cellSize));
  view.show();
  view.surface().Fit(view.size(), view.devicePixelRatioF());
  QApplication::processEvents();
  Walker walker;
  for (auto _ : state) {
    DrawTick(view.surface(), cellSize, walker.column, walker.row);
    walker.Next();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_QtTickDrawingShown)->Arg(14)->Arg(24);

// The panel's time line as ShowTime draws it once a second, in the panel font at cell 14.
void BM_QtPanelLine(benchmark::State& state) {
  QtSurface surface(nullptr);
  surface.Fit(WindowFor(14), 1.0);
  LogFont font;
  font.Height = 13;
  font.Weight = 400;
  std::strcpy(font.FaceName, "Helvetica");
  surface.SelectFont(font);
  int time = 0;
  for (auto _ : state) {
    std::string text = "       Time :  " + std::to_string(1000000000 + time++ % 1000).substr(0, 10);
    surface.DrawOpaqueText({441, 84}, text, {441, 84, 640, 14});
  }
}
BENCHMARK(BM_QtPanelLine);

}  // namespace
}  // namespace wyrm::bench

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
