// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/SpriteArt.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ReferencePictures.h"

// Pictures of the pixel art: each sheet and the icon enlarged, and snakes composed from the
// sprites the way the game lays them, at the usual cell sizes, compared exactly with the
// committed references. The checks also make sure the joints of the composed snakes leave no
// gap once scaled.
namespace wyrm::test {
namespace {

QImage ImageOf(const PixelArt& art) {
  QImage image(art.width, art.height, QImage::Format_ARGB32);
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width; ++x) {
      Rgb p = art.At(x, y);
      image.setPixel(x, y, p == kIconTransparent ? qRgba(0, 0, 0, 0) : qRgb(p.r, p.g, p.b));
    }
  return image;
}

QImage Enlarged(const QImage& image, int factor) {
  return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

// Draws like the game's window does: one 16 x 16 sheet cell stretched onto a target by
// nearest neighbour, each target pixel taking the sheet pixel under its centre. At 14 pixels
// a cell loses two of its 16 lines this way, so the shots show what the player sees.
void DrawSprite(QImage& image, SpriteSheet sheet, QPoint source, QRect target) {
  PixelArt art = SheetArt(sheet);
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) {
      Rgb p = art.At(source.x() + (2 * x + 1) * 16 / (2 * target.width()),
                     source.y() + (2 * y + 1) * 16 / (2 * target.height()));
      image.setPixel(target.left() + x, target.top() + y, qRgb(p.r, p.g, p.b));
    }
}

enum Dir { U, R, D, L };
constexpr QPoint kStep[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// A snake laid from its tail cell by a list of moves, with the sprites the game picks: the
// body by the turn made in each cell, the tail by the move of the segment in front of it.
struct Snake {
  QPoint tail;
  std::vector<Dir> moves;
  int frame = 0;
};

std::vector<QPoint> CellsOf(const Snake& s) {
  std::vector<QPoint> cells{s.tail};
  for (Dir d : s.moves) cells.push_back(cells.back() + kStep[d]);
  return cells;
}

void DrawSnake(QImage& image, const Snake& s, int cell) {
  std::vector<QPoint> cells = CellsOf(s);
  auto target = [&](QPoint c) { return QRect(c * cell, QSize(cell, cell)); };
  DrawSprite(image, SpriteSheet::Tail, {16 * s.frame, 16 * s.moves.front()}, target(cells.front()));
  for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
    int o = s.moves[i - 1], n = s.moves[i];
    int turn = (n - o + 4) % 4;  // 0 straight, 1 right, 2 reversal, 3 left
    int column = turn == 0 ? 0 : turn == 3 ? 16 : 32;
    DrawSprite(image, SpriteSheet::Body, {column, 16 * (turn == 0 ? o : n)}, target(cells[i]));
  }
  DrawSprite(image, SpriteSheet::Head, {16 * s.frame, 16 * s.moves.back()}, target(cells.back()));
}

bool IsSnake(QRgb p) {
  return qRed(p) == 0 && qBlue(p) == 0 && qGreen(p) >= 191;
}

// Every joint of the snake, sampled on the centre line of the band on both sides of the
// shared edge, must be snake-coloured.
void ExpectNoGaps(const QImage& image, const Snake& s, int cell, const char* what) {
  std::vector<QPoint> cells = CellsOf(s);
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    QPoint a = cells[i] * cell, b = cells[i + 1] * cell;
    QPoint centre(cell / 2, cell / 2);
    QPoint d = cells[i + 1] - cells[i];
    // The last pixel of a before the edge and the first of b after it.
    QPoint inA = a + centre + QPoint(d.x() * (cell - 1 - cell / 2), d.y() * (cell - 1 - cell / 2));
    QPoint inB = b + centre - QPoint(d.x() * (cell / 2), d.y() * (cell / 2));
    EXPECT_TRUE(IsSnake(image.pixel(inA)) && IsSnake(image.pixel(inB)))
        << what << " at " << cell << " px: gap between cells " << i << " and " << i + 1;
  }
}

TEST(ArtShots, SheetsAndIconEnlarged) {
  SaveAndCompare(Enlarged(ImageOf(SheetArt(SpriteSheet::Head)), 8), "head_8x.png");
  SaveAndCompare(Enlarged(ImageOf(SheetArt(SpriteSheet::Body)), 8), "body_8x.png");
  SaveAndCompare(Enlarged(ImageOf(SheetArt(SpriteSheet::Tail)), 8), "tail_8x.png");
  SaveAndCompare(Enlarged(ImageOf(SheetArt(SpriteSheet::Apple)), 8), "apple_8x.png");
  // The icon, and the sizes drawn on grids of their own, on a grey that shows the see-through.
  for (int side : {32, 16, 22, 24, 48}) {
    QImage icon = Enlarged(ImageOf(IconArtFor(side)), 8);
    QImage onGrey(icon.size(), QImage::Format_RGB32);
    onGrey.fill(QColor(160, 160, 160));
    QPainter(&onGrey).drawImage(0, 0, icon);
    std::string name = side == 32 ? "icon_8x.png" : "icon_" + std::to_string(side) + "_8x.png";
    SaveAndCompare(onGrey, name.c_str());
  }
}

// What the desktop shows is what was drawn: each installed size is its own picture pixel for
// pixel, or the 32 x 32 one by a whole multiple, never a blend.
TEST(ArtShots, TheBuiltIconsAreThePixelsAsDrawn) {
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    QImage built(QString(WYRM_ICON_DIR "/hicolor/%1x%1/apps/" WYRM_APP_ID ".png").arg(side));
    ASSERT_FALSE(built.isNull());
    PixelArt art = IconArtFor(side);
    ASSERT_EQ(side % art.width, 0);
    QImage want = Enlarged(ImageOf(art), side / art.width);
    EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32), want);
  }
}

TEST(ArtShots, BentSnakesJoinWithoutGapsAtBothCellSizes) {
  const std::vector<std::pair<const char*, Snake>> snakes = {
      {"left spiral", {{2, 9}, {R, R, R, R, R, U, U, U, U, L, L, L, D, D, R}, 0}},
      {"right spiral", {{9, 2}, {R, R, R, R, D, D, D, D, L, L, L, U, U, R}, 1}},
      {"zigzag", {{1, 12}, {R, U, R, U, R, D, R, D, R, R, U, U, R, R, D}, 0}},
  };
  for (int cell : {14, 24}) {
    QImage image(17 * cell, 14 * cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter walls(&image);
    for (int i = 0; i < 17; ++i) {
      walls.fillRect(QRect(i * cell, 0, cell, cell), Qt::black);
      walls.fillRect(QRect(i * cell, 13 * cell, cell, cell), Qt::black);
    }
    for (int i = 0; i < 14; ++i) {
      walls.fillRect(QRect(0, i * cell, cell, cell), Qt::black);
      walls.fillRect(QRect(16 * cell, i * cell, cell, cell), Qt::black);
    }
    walls.end();
    DrawSprite(image, SpriteSheet::Apple, {0, 0}, QRect(12 * cell, 9 * cell, cell, cell));
    DrawSprite(image, SpriteSheet::Apple, {0, 0}, QRect(4 * cell, 4 * cell, cell, cell));
    for (const auto& [what, snake] : snakes) DrawSnake(image, snake, cell);
    for (const auto& [what, snake] : snakes) ExpectNoGaps(image, snake, cell, what);
    std::string name = "snakes_" + std::to_string(cell) + ".png";
    SaveAndCompare(image, name.c_str());
    // The enlargement only helps the eye; the picture above is the one compared.
    std::string zoomed = "snakes_" + std::to_string(cell) + "_zoom3.png";
    EXPECT_TRUE(Enlarged(image, 3).save(ShotsFolder() + "/" + zoomed.c_str()));
  }
}

TEST(ArtShots, TimerBarAndLifeIconsAtBothCellSizes) {
  for (int cell : {14, 24}) {
    int bar = 10 * cell;
    QImage image(bar + 4 * cell, 4 * cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawSprite(image, SpriteSheet::Head, {0, 48}, QRect(0, 0, cell, cell));
    DrawSprite(image, SpriteSheet::Body, {0, 48}, QRect(cell, 0, bar - 2 * cell, cell));
    DrawSprite(image, SpriteSheet::Tail, {0, 48}, QRect(bar - cell, 0, cell, cell));
    for (int n = 0; n < 3; ++n) {
      int x = bar + n * cell;
      DrawSprite(image, SpriteSheet::Head, {0, 0}, QRect(x, cell, cell, cell));
      DrawSprite(image, SpriteSheet::Body, {0, 0}, QRect(x, 2 * cell, cell, cell));
      DrawSprite(image, SpriteSheet::Tail, {0, 0}, QRect(x, 3 * cell, cell, cell));
    }
    // The bar's band is unbroken from the head to the tail.
    for (int x = cell / 2; x < bar - cell / 2; ++x)
      ASSERT_TRUE(IsSnake(image.pixel(x, cell / 2))) << cell << " px: bar gap at x " << x;
    for (int y = cell + cell / 3; y < 3 * cell + cell / 2; ++y)
      ASSERT_TRUE(IsSnake(image.pixel(bar + cell / 2, y))) << cell << " px: icon gap at y " << y;
    std::string name = "timer_bar_" + std::to_string(cell) + "_zoom3.png";
    SaveAndCompare(Enlarged(image, 3), name.c_str());
  }
}

}  // namespace
}  // namespace wyrm::test
