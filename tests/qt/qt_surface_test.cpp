// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <set>

#include "qt/QtArt.h"
#include "qt/QtSurface.h"
#include "resources/SpriteArt.h"
#include "tests/qt/QtTestSupport.h"

namespace wyrm::test {
namespace {

QRgb ToRgb(Rgb c) {
  return qRgb(c.r, c.g, c.b);
}

class SurfaceTest : public ::testing::Test, public WithApp {
 protected:
  SurfaceTest() : surface(&widget) {
    widget.resize(200, 100);
    surface.Fit(widget.size(), 1.0);
    surface.Erase(Qt::white);
  }
  QRgb At(int x, int y) const { return surface.image().pixel(x, y) | 0xff000000; }
  // The rows and columns holding dark (text) pixels.
  QRect Ink(QRgb background = qRgb(255, 255, 255)) const {
    QRect ink;
    const QImage& image = surface.image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) | 0xff000000) != background) ink |= QRect(x, y, 1, 1);
    return ink;
  }

  QWidget widget;
  QtSurface surface;
};

TEST_F(SurfaceTest, FillRectCoversExactlyItsRectangleAndClipsAtTheEdges) {
  surface.FillRect({10, 20, 5, 3}, kBlack);
  EXPECT_EQ(At(10, 20), ToRgb(kBlack));
  EXPECT_EQ(At(14, 22), ToRgb(kBlack));
  EXPECT_EQ(At(15, 22), ToRgb(kWhite));  // right edge excluded
  EXPECT_EQ(At(14, 23), ToRgb(kWhite));  // bottom edge excluded
  EXPECT_EQ(At(9, 20), ToRgb(kWhite));

  // A strip reaching left of the image (the timer bar's last strip) fills what is inside.
  surface.FillRect({-4, 0, 6, 2}, kRed);
  EXPECT_EQ(At(0, 0), ToRgb(kRed));
  EXPECT_EQ(At(1, 1), ToRgb(kRed));
  EXPECT_EQ(At(2, 0), ToRgb(kWhite));
  surface.FillRect({190, 90, 50, 50}, kGreen);
  EXPECT_EQ(At(199, 99), ToRgb(kGreen));
}

TEST_F(SurfaceTest, SpriteAtItsOwnSizeIsTheSheetCellPixelForPixel) {
  // The Left row of the head sheet (y 48), second frame (x 16).
  PixelArt art = SheetArt(SpriteSheet::Head);
  surface.StretchSprite(SpriteSheet::Head, {16, 48}, {30, 40, 16, 16});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(At(30 + x, 40 + y), ToRgb(art.At(16 + x, 48 + y))) << x << "," << y;
}

TEST_F(SurfaceTest, SpriteDoubledKeepsEveryPixelAsATwoByTwoBlockWithoutSmoothing) {
  PixelArt art = SheetArt(SpriteSheet::Apple);
  surface.StretchSprite(SpriteSheet::Apple, {0, 0}, {0, 0, 32, 32});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      QRgb want = ToRgb(art.At(x, y));
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) ASSERT_EQ(At(2 * x + dx, 2 * y + dy), want) << x << "," << y;
    }
}

TEST_F(SurfaceTest, SpriteShrunkToACellShowsOnlyColoursOfTheArt) {
  // At 14 pixels (the 640 x 480 layout) no pixel may be a blend of two art pixels.
  PixelArt art = SheetArt(SpriteSheet::Body);
  std::set<QRgb> colours;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) colours.insert(ToRgb(art.At(32 + x, 16 + y)));
  surface.FillRect({0, 0, 200, 100}, kRed);
  surface.StretchSprite(SpriteSheet::Body, {32, 16}, {50, 50, 14, 14});
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_TRUE(colours.count(At(50 + x, 50 + y))) << x << "," << y;
  EXPECT_EQ(At(50, 50), ToRgb(art.At(32, 16)));
  EXPECT_EQ(At(63, 63), ToRgb(art.At(47, 31)));
  EXPECT_EQ(At(64, 64), ToRgb(kRed));  // nothing beyond the target
}

FontDescription PanelFont(int height) {
  return {
      .family = "Helvetica", .pixelSize = height, .measure = FontDescription::Measure::LineHeight};
}

TEST_F(SurfaceTest, OpaqueTextBlanksItsRectangleAndFitsTheCellHeight) {
  surface.FillRect({0, 0, 200, 100}, kRed);
  surface.SelectFont(PanelFont(13));
  surface.DrawOpaqueText({20, 30}, "Level : Hgjy", {20, 30, 150, 14});
  // The opaque rectangle holds no red any more, and the text is black on white inside it.
  QRect ink = Ink(ToRgb(kRed));
  EXPECT_EQ(ink.top(), 30);
  EXPECT_LE(ink.bottom(), 43);
  QRect text = QRect();
  for (int y = 30; y < 44; ++y)
    for (int x = 20; x < 170; ++x) {
      QRgb p = At(x, y);
      ASSERT_NE(p, ToRgb(kRed)) << x << "," << y;
      if (qRed(p) < 100) text |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(text.isEmpty());
  // The glyphs, descenders included, stay inside the 13-pixel cell from the top-left point.
  EXPECT_GE(text.left(), 20);
  EXPECT_GE(text.top(), 30);
  EXPECT_LT(text.bottom(), 43);
  EXPECT_GT(text.height(), 7);  // a real size, not a speck
}

// Panel lines are drawn from their glyphs where the face allows it; they must look exactly
// as the painter's own text drawing makes them. Nimbus Sans in Type 1, which Debian's
// fontconfig gives for "Helvetica", has no layout tables; DejaVu Sans, the tests' own
// face, kerns and joins, so its lines go to the painter.
TEST_F(SurfaceTest, PanelLinesLookExactlyAsThePainterDrawsText) {
  // Added for this test only: the other tests draw in DejaVu Sans alone.
  struct Type1Font {
    int id = QFontDatabase::addApplicationFont(
        "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1");
    ~Type1Font() { QFontDatabase::removeApplicationFont(id); }
  } added;
  const QStringList type1 = QFontDatabase::applicationFontFamilies(added.id);
  ASSERT_EQ(type1, QStringList{"Nimbus Sans"}) << "fonts-urw-base35 is needed";
  const char* lines[] = {
      "      Score :       1234",
      "       Time :           59",
      "TopScore :      45000",
      "Board : 1  of  24 ",
      "Level : 10",
      "standard",
      "fi fl ffi AV To Wa y. T,",
      " !\"#$%&'()*+,-./"  // NOLINT(bugprone-suspicious-missing-comma): one line on two
      "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
      "caf\xc3\xa9 \xc3\x85land"};
  widget.resize(760, 40);
  for (const char* face : {"Nimbus Sans", "Helvetica"})
    for (qreal ratio : {1.0, 2.0})
      for (int cell : {9, 13, 23}) {
        SCOPED_TRACE(testing::Message() << face << ", ratio " << ratio << ", cell " << cell);
        surface.Fit(widget.size(), ratio);
        FontDescription asked = PanelFont(cell);
        asked.family = face;
        surface.SelectFont(asked);
        const QFont& font = surface.textFont();
        for (const char* line : lines) {
          surface.Erase(Qt::white);
          surface.DrawOpaqueText({2, 3}, line, {2, 3, 750, cell});
          QImage expected(surface.image().size(), QImage::Format_RGB32);
          expected.fill(Qt::white);
          QPainter painter(&expected);
          painter.setFont(font);
          painter.setPen(Qt::black);
          painter.drawText(
              QPoint(qRound(2 * ratio), qRound(3 * ratio) + QFontMetrics(font).ascent()),
              QString::fromUtf8(line));
          painter.end();
          EXPECT_EQ(surface.image(), expected) << line;
        }
      }
}

// A positive height is the whole character cell: the panel font is the largest size whose
// ascent and descent fit it, for small and large cells alike.
TEST_F(SurfaceTest, ThePanelFontIsTheLargestThatFitsTheCell) {
  for (int cell : {6, 9, 13, 17, 23, 33, 69}) {
    SCOPED_TRACE(cell);
    surface.SelectFont(PanelFont(cell));
    QFont font = surface.textFont();
    int size = font.pixelSize();
    EXPECT_LE(QFontMetrics(font).height(), cell);
    if (size < cell) {
      font.setPixelSize(size + 1);
      EXPECT_GT(QFontMetrics(font).height(), cell);
    }
  }
}

TEST_F(SurfaceTest, ZeroSizedLayoutFontStillDrawsWithoutFailing) {
  // CellSize 0 makes the panel font's height -1.
  surface.SelectFont(PanelFont(-1));
  surface.DrawOpaqueText({0, 0}, "TopScore :      45000", {0, 0, 0, 0});
  surface.SelectFont(PanelFont(0));
  surface.DrawOpaqueText({0, 0}, "Level :  7", {0, 0, 10, 0});
}

TEST_F(SurfaceTest, BlitShowsEachExposedRectangleAndTheBackgroundBeyondTheImage) {
  // Two cells of the image, and a strip half beyond its right edge; nothing else is touched.
  const QRegion exposed =
      QRegion(10, 10, 14, 14) + QRegion(60, 40, 14, 14) + QRegion(190, 80, 20, 10);
  for (qreal ratio : {1.0, 2.0, 1.25}) {
    SCOPED_TRACE(ratio);
    surface.Fit(widget.size(), ratio);
    surface.Erase(Qt::white);
    surface.FillRect({0, 0, 200, 100}, kGreen);
    QImage target(qRound(220 * ratio), qRound(100 * ratio), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    {
      QPainter painter(&target);
      surface.Blit(painter, exposed, Qt::blue);
    }
    auto at = [&](int x, int y) { return target.pixel(qRound(x * ratio), qRound(y * ratio)); };
    EXPECT_EQ(at(10, 10), ToRgb(kGreen));
    EXPECT_EQ(at(23, 23), ToRgb(kGreen));
    EXPECT_EQ(at(66, 46), ToRgb(kGreen));
    EXPECT_EQ(at(195, 85), ToRgb(kGreen));
    EXPECT_EQ(at(205, 85), qRgb(0, 0, 255));
    EXPECT_EQ(at(30, 30), qRgb(0, 0, 0));
    EXPECT_EQ(at(100, 20), qRgb(0, 0, 0));
    EXPECT_EQ(at(215, 85), qRgb(0, 0, 0));
  }
}

TEST_F(SurfaceTest, CopyIntoShowsWhatBlitShowsAndDeclinesWhatOnlyAPainterCanDraw) {
  // The widget sits at (7, 13) in the target and reaches past the image's right edge.
  const QRect area(7, 13, 220, 100);
  const QRegion exposed = QRegion(10, 10, 14, 14) + QRegion(60, 40, 14, 14) +
                          QRegion(190, 80, 20, 10) + QRegion(0, 95, 5, 5);
  for (qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    surface.Fit(widget.size(), ratio);
    surface.Erase(Qt::white);
    surface.FillRect({0, 0, 200, 100}, kGreen);
    surface.FillRect({62, 41, 5, 5}, kRed);
    QImage painted(qRound(240 * ratio), qRound(120 * ratio), QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::black);
    {
      QPainter painter(&painted);
      painter.translate(area.topLeft());
      surface.Blit(painter, exposed, Qt::blue);
    }
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage copied(painted.size(), format);
      copied.setDevicePixelRatio(ratio);
      copied.fill(Qt::black);
      ASSERT_TRUE(surface.CopyInto(&copied, area, exposed, Qt::blue));
      EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), painted) << format;
    }
  }

  // A fractional ratio, a pixmap, another pixel format or no device at all: untouched.
  surface.Fit(widget.size(), 1.25);
  QImage fractional(300, 150, QImage::Format_RGB32);
  fractional.setDevicePixelRatio(1.25);
  fractional.fill(Qt::black);
  EXPECT_FALSE(surface.CopyInto(&fractional, area, exposed, Qt::blue));
  EXPECT_EQ(fractional.pixel(20, 30), qRgb(0, 0, 0));
  surface.Fit(widget.size(), 1.0);
  QImage narrow(240, 120, QImage::Format_RGB16);
  narrow.fill(Qt::black);
  EXPECT_FALSE(surface.CopyInto(&narrow, area, exposed, Qt::blue));
  EXPECT_EQ(narrow.pixel(20, 30), qRgb(0, 0, 0));
  QPixmap pixmap(240, 120);
  EXPECT_FALSE(surface.CopyInto(&pixmap, area, exposed, Qt::blue));
  EXPECT_FALSE(surface.CopyInto(nullptr, area, exposed, Qt::blue));
}

TEST_F(SurfaceTest, CentredTextIsCentredOnXWithItsTopAtY) {
  surface.DrawCenteredText({100, 20}, "Score", kRed);
  QRect ink = Ink();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), 20);
  EXPECT_NEAR(ink.center().x(), 100, 2);
  // Transparent: the white around the glyphs stays white, the glyphs are red.
  bool red = false;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) red = red || At(x, y) == ToRgb(kRed);
  EXPECT_TRUE(red);
}

// Records the rectangles the widget is asked to paint.
class PaintSpy : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(event)->rect();
    return false;
  }
  QRect painted;
};

TEST_F(SurfaceTest, DrawOutsideAPaintShowsJustTheChangedRectangleAtOnce) {
  widget.show();
  ASSERT_TRUE(WaitUntil([&] { return widget.isVisible(); }));
  QApplication::processEvents();
  PaintSpy spy;
  widget.installEventFilter(&spy);

  surface.FillRect({5, 6, 7, 8}, kBlack);
  ASSERT_TRUE(WaitUntil([&] { return !spy.painted.isEmpty(); }));
  EXPECT_EQ(spy.painted, QRect(5, 6, 7, 8));

  // During a full paint nothing is asked for; the painter shows everything afterwards.
  spy.painted = {};
  surface.SetPainting(true);
  surface.FillRect({50, 50, 10, 10}, kBlack);
  surface.SetPainting(false);
  QApplication::processEvents();
  EXPECT_TRUE(spy.painted.isEmpty());
  widget.removeEventFilter(&spy);
}

TEST_F(SurfaceTest, HighDensityScreenGetsCellsOfWholeDevicePixels) {
  surface.Fit(widget.size(), 1.5);
  EXPECT_EQ(surface.image().size(), QSize(300, 150));
  surface.Erase(Qt::white);
  // Two neighbouring 5-pixel cells: 7.5 device pixels each, rounded edge by edge, so they
  // meet without a gap or an overlap.
  surface.FillRect({1, 0, 5, 5}, kBlack);
  surface.FillRect({6, 0, 5, 5}, kRed);
  EXPECT_EQ(At(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(At(2, 0), ToRgb(kBlack));
  EXPECT_EQ(At(8, 0), ToRgb(kBlack));
  EXPECT_EQ(At(9, 0), ToRgb(kRed));
  EXPECT_EQ(At(16, 0), ToRgb(kRed));
  EXPECT_EQ(At(17, 0), qRgb(255, 255, 255));
}

TEST(AppIconTest, SeeThroughPixelsAreTransparentAtEverySize) {
  TestApp();
  QIcon icon = AppIcon();
  // The small sizes a title bar asks for are their own pictures, the others the 32 x 32 one.
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage image = icon.pixmap(side, side).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    PixelArt art = IconArtFor(side);
    int factor = side / art.width;
    for (int y = 0; y < art.height; ++y)
      for (int x = 0; x < art.width; ++x) {
        QRgb p = image.pixel(x * factor + factor - 1, y * factor);
        Rgb want = art.At(x, y);
        if (want == kIconTransparent)
          ASSERT_EQ(qAlpha(p), 0) << side << ": " << x << "," << y;
        else
          ASSERT_EQ(p, qRgba(want.r, want.g, want.b, 255)) << side << ": " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace wyrm::test
