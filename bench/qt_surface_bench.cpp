// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick's drawing through the Qt back end's surface: the head, body and tail sprites of a
// move, the blanked tail cell and the bar strip, into the backing image, and then once more
// with the window shown so the changed rectangles also go through Qt's repaint.
// Run: QT_QPA_PLATFORM=offscreen build/bench/wyrm_qt_surface_bench (offscreen is the default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <string>

#ifdef WYRM_BENCH_XCB
#include <xcb/xcb.h>

#include <QGuiApplication>
#endif

#include "boards/BoardSetFile.h"
#include "qt/QtProgram.h"
#include "qt/QtSurface.h"

namespace wyrm::bench {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Shows the surface's image the way the game's client area does.
class SurfaceView : public QWidget {
 public:
  SurfaceView() : surface_(this) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QtSurface& surface() { return surface_; }

 protected:
  // As the game window's view: a straight copy into the backing image where it can be.
  void paintEvent(QPaintEvent* event) override {
    QPoint offset;
    QPaintDevice* device = sharedPainter() ? nullptr : redirected(&offset);
    surface_.Show(*this, device, offset, event->region(), Qt::lightGray);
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
  surface.SelectFont(
      {.family = "Helvetica", .pixelSize = 13, .measure = FontDescription::Measure::LineHeight});
  int time = 0;
  for (auto _ : state) {
    std::string text = "       Time :  " + std::to_string(1000000000 + time++ % 1000).substr(0, 10);
    surface.DrawOpaqueText({441, 84}, text, {441, 84, 640, 14});
  }
}
BENCHMARK(BM_QtPanelLine);

// The real game window with a board of 961 walls shown, in a folder of its own so its set
// and score table touch nothing else.
struct WalledGame {
  WalledGame() {
    BoardGrid grid{};
    for (auto& column : grid) column.fill(CellCode::Wall);
    BoardSet set;
    set.AddBoardToSet(std::make_unique<Board>(1, grid));
    QDir::setCurrent(folder.path());
    program.files.WriteFile("standard.set", EncodeBoardSet(set));
    program.game.OnSetUp();
  }
  QTemporaryDir folder;
  QtProgram program;
};

// A full repaint (as after a resize, or a restore from the task bar) of a window of the given
// logical size at the given device pixel ratio (in hundredths), drawn into the backing image:
// the image erased, then the panel, the icons, the bar and every cell of the board.
void BM_QtFullRepaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const qreal ratio = static_cast<qreal>(state.range(2)) / 100;
  WalledGame walled;
  GameWindow& game = walled.program.game;
  QtSurface& surface = walled.program.window.view()->surface();
  game.OnSize(width, height, SizeKind::Normal);
  surface.Fit(QSize(width, height), ratio);
  const QColor background = walled.program.window.background();
  for (auto _ : state) {
    surface.Erase(background);
    surface.SetPainting(true);
    game.OnPaint();
    surface.SetPainting(false);
  }
  benchmark::DoNotOptimize(surface.image().constBits());
  state.counters["device_px"] =
      static_cast<double>(surface.image().width()) * surface.image().height();
  state.counters["cell"] = game.screen().layout().CellSize;
}
BENCHMARK(BM_QtFullRepaint)
    ->Args({640, 480, 100})
    ->Args({1024, 768, 100})
    ->Args({1920, 1080, 100})
    ->Args({1920, 1080, 200})
    ->Args({3840, 2160, 200})
    ->Unit(benchmark::kMillisecond);

// The same through the shown window to the display, up to the X server having taken the
// image (a round trip after the upload). Run on an X server big enough for the window, with
// QT_SCALE_FACTOR giving the ratio; on the offscreen platform the display does nothing.
void BM_QtFullRepaintShown(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  WalledGame walled;
  QtMainWindow& window = walled.program.window;
  window.resize(width, height);
  window.show();
  QApplication::processEvents();
#ifdef WYRM_BENCH_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
#endif
  for (auto _ : state) {
    window.Repaint();
#ifdef WYRM_BENCH_XCB
    if (connection)
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
  }
  const QImage& image = window.view()->surface().image();
  state.counters["device_px"] = static_cast<double>(image.width()) * image.height();
  state.counters["ratio"] = window.view()->devicePixelRatioF();
}
BENCHMARK(BM_QtFullRepaintShown)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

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
