// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "resources/SpriteArt.h"

namespace wyrm::test {
namespace {

// Sides of a cell, numbered like the directions: a move in direction d leaves by side d.
enum Side { Top, Right, Bottom, Left };
constexpr Side Opposite(Side s) {
  return static_cast<Side>((s + 2) % 4);
}
const char* const kSideNames[] = {"top", "right", "bottom", "left"};

// A snake sprite on its sheet and the sides through which it joins its neighbours.
struct Piece {
  const char* name;
  SpriteSheet sheet;
  int column;     // pixel x on the sheet
  int direction;  // the sheet row
  std::vector<Side> joins;
};

// Worked out from the moves: a body cell entered by a move in o and left by a move in n joins
// the side opposite o and side n; the head joins only its back, the tail only its front.
const std::vector<Piece> kPieces = {
    {"straight Up", SpriteSheet::Body, 0, 0, {Top, Bottom}},
    {"straight Right", SpriteSheet::Body, 0, 1, {Left, Right}},
    {"straight Down", SpriteSheet::Body, 0, 2, {Top, Bottom}},
    {"straight Left", SpriteSheet::Body, 0, 3, {Left, Right}},
    {"left bend Right->Up", SpriteSheet::Body, 16, 0, {Left, Top}},
    {"left bend Down->Right", SpriteSheet::Body, 16, 1, {Top, Right}},
    {"left bend Left->Down", SpriteSheet::Body, 16, 2, {Right, Bottom}},
    {"left bend Up->Left", SpriteSheet::Body, 16, 3, {Bottom, Left}},
    {"right bend Left->Up", SpriteSheet::Body, 32, 0, {Right, Top}},
    {"right bend Up->Right", SpriteSheet::Body, 32, 1, {Bottom, Right}},
    {"right bend Right->Down", SpriteSheet::Body, 32, 2, {Left, Bottom}},
    {"right bend Down->Left", SpriteSheet::Body, 32, 3, {Top, Left}},
    {"head Up", SpriteSheet::Head, 0, 0, {Bottom}},
    {"head Right", SpriteSheet::Head, 0, 1, {Left}},
    {"head Down", SpriteSheet::Head, 0, 2, {Top}},
    {"head Left", SpriteSheet::Head, 0, 3, {Right}},
    {"head Up, frame 2", SpriteSheet::Head, 16, 0, {Bottom}},
    {"head Right, frame 2", SpriteSheet::Head, 16, 1, {Left}},
    {"head Down, frame 2", SpriteSheet::Head, 16, 2, {Top}},
    {"head Left, frame 2", SpriteSheet::Head, 16, 3, {Right}},
    {"tail Up", SpriteSheet::Tail, 0, 0, {Top}},
    {"tail Right", SpriteSheet::Tail, 0, 1, {Right}},
    {"tail Down", SpriteSheet::Tail, 0, 2, {Bottom}},
    {"tail Left", SpriteSheet::Tail, 0, 3, {Left}},
    {"tail Up, frame 2", SpriteSheet::Tail, 16, 0, {Top}},
    {"tail Right, frame 2", SpriteSheet::Tail, 16, 1, {Right}},
    {"tail Down, frame 2", SpriteSheet::Tail, 16, 2, {Bottom}},
    {"tail Left, frame 2", SpriteSheet::Tail, 16, 3, {Left}},
};

Rgb PixelOf(const Piece& p, int x, int y) {
  return SheetArt(p.sheet).At(p.column + x, 16 * p.direction + y);
}

// The line of pixels `depth` pixels in from a side, in screen order (left to right, or top to
// bottom), so the lines of two cells that share that edge can be compared directly.
std::vector<Rgb> EdgeLine(const Piece& p, Side side, int depth) {
  std::vector<Rgb> line;
  for (int i = 0; i < 16; ++i) {
    switch (side) {
      case Top:
        line.push_back(PixelOf(p, i, depth));
        break;
      case Bottom:
        line.push_back(PixelOf(p, i, 15 - depth));
        break;
      case Left:
        line.push_back(PixelOf(p, depth, i));
        break;
      case Right:
        line.push_back(PixelOf(p, 15 - depth, i));
        break;
    }
  }
  return line;
}

bool IsSnakeGreen(Rgb c) {
  return c == kGreen || c == kShadeGreen;
}

std::string Describe(const std::vector<Rgb>& line) {
  std::string s;
  for (Rgb c : line) s += c == kWhite ? '.' : IsSnakeGreen(c) ? 'G' : '?';
  return s;
}

bool Joins(const Piece& p, Side s) {
  for (Side j : p.joins)
    if (j == s) return true;
  return false;
}

TEST(SpriteArt, SheetsHaveTheirSizes) {
  const std::tuple<SpriteSheet, int, int> sizes[] = {{SpriteSheet::Head, 32, 64},
                                                     {SpriteSheet::Body, 48, 64},
                                                     {SpriteSheet::Tail, 32, 64},
                                                     {SpriteSheet::Apple, 16, 16}};
  for (auto [sheet, w, h] : sizes) {
    PixelArt art = SheetArt(sheet);
    EXPECT_EQ(art.width, w);
    EXPECT_EQ(art.height, h);
    EXPECT_EQ(art.pixels.size(), static_cast<std::size_t>(w * h));
  }
  PixelArt icon = IconArt();
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.pixels.size(), 32u * 32u);
}

TEST(SpriteArt, AllPicturesTogetherUseAtMostSixteenColours) {
  auto key = [](Rgb c) { return c.r << 16 | c.g << 8 | c.b; };
  std::set<int> colours;
  for (SpriteSheet s :
       {SpriteSheet::Head, SpriteSheet::Body, SpriteSheet::Tail, SpriteSheet::Apple})
    for (Rgb c : SheetArt(s).pixels) colours.insert(key(c));
  for (Rgb c : IconArt().pixels) colours.insert(key(c));
  EXPECT_LE(colours.size(), 16u);
}

// Flood fill over the 16 x 16 cell from `seeds` through pixels that `pass`, to 4 or 8 neighbours.
template <typename Pass>
std::vector<bool> Flood(std::vector<int> seeds, Pass pass, bool diagonals) {
  std::vector<bool> reached(256, false);
  for (int i : seeds) reached[i] = true;
  while (!seeds.empty()) {
    int i = seeds.back();
    seeds.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int x = i % 16 + dx, y = i / 16 + dy;
        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
        if (x < 0 || y < 0 || x > 15 || y > 15 || reached[y * 16 + x] || !pass(x, y)) continue;
        reached[y * 16 + x] = true;
        seeds.push_back(y * 16 + x);
      }
  }
  return reached;
}

// Each snake cell is one piece of snake on pure white: only the snake's own colours, and no
// speck standing apart from the rest (it would show as dirt on the board). The background is
// the white reachable from the cell's border; white enclosed by the snake (its eyes) is snake.
TEST(SpriteArt, SnakeCellsAreOneShapeOnPureWhite) {
  for (const Piece& p : kPieces) {
    std::vector<Rgb> allowed = {kWhite, kGreen, kShadeGreen};
    if (p.sheet == SpriteSheet::Head) allowed.insert(allowed.end(), {kBlack, kRed});
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), PixelOf(p, x, y)), allowed.end())
            << p.name << ": foreign colour at " << x << "," << y;
    auto white = [&](int x, int y) { return PixelOf(p, x, y) == kWhite; };
    std::vector<int> border;
    for (int i = 0; i < 16; ++i)
      for (int b : {i, 240 + i, 16 * i, 16 * i + 15})
        if (white(b % 16, b / 16)) border.push_back(b);
    std::vector<bool> background = Flood(border, white, false);
    auto snake = [&](int x, int y) { return !background[y * 16 + x]; };
    int first = static_cast<int>(std::find(background.begin(), background.end(), false) -
                                 background.begin());
    ASSERT_LT(first, 256) << p.name << " is empty";
    std::vector<bool> body = Flood({first}, snake, true);
    for (int i = 0; i < 256; ++i)
      EXPECT_TRUE(background[i] || body[i])
          << p.name << ": speck apart from the snake at " << i % 16 << "," << i / 16;
  }
}

// A side a piece joins is crossed by the body's band, pixels 4 to 11, on the outer two lines
// (nearest-neighbour scaling to 14 pixels drops one of them); any other side is all white.
TEST(SpriteArt, EveryPieceCrossesExactlyTheSidesItJoinsWithTheBand) {
  for (const Piece& p : kPieces)
    for (Side s : {Top, Right, Bottom, Left}) {
      if (!Joins(p, s)) {
        EXPECT_EQ(Describe(EdgeLine(p, s, 0)), "................")
            << p.name << ": " << kSideNames[s] << " side should be white";
        continue;
      }
      for (int depth : {0, 1}) {
        std::vector<Rgb> line = EdgeLine(p, s, depth);
        EXPECT_EQ(Describe(line), "....GGGGGGGG....")
            << p.name << ": band across the " << kSideNames[s] << " side, depth " << depth;
      }
    }
}

// Wherever two pieces can lie side by side, joined through their shared edge, the edge lines
// agree pixel for pixel, colours included, so no joint shows a step, gap or colour break.
TEST(SpriteArt, JoinedPiecesMeetPixelForPixelAtEveryEdge) {
  for (const Piece& a : kPieces)
    for (Side s : a.joins)
      for (const Piece& b : kPieces) {
        if (!Joins(b, Opposite(s))) continue;
        for (int depth : {0, 1})
          EXPECT_EQ(EdgeLine(a, s, depth), EdgeLine(b, Opposite(s), depth))
              << a.name << " (" << kSideNames[s] << ") against " << b.name << ", depth " << depth;
      }
}

TEST(SpriteArt, HeadFramesDifferInTheEyes) {
  PixelArt head = SheetArt(SpriteSheet::Head);
  for (int d = 0; d < 4; ++d) {
    int eyeChanges = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        Rgb a = head.At(x, 16 * d + y), b = head.At(16 + x, 16 * d + y);
        if (!(a == b) && (a == kBlack || b == kBlack)) ++eyeChanges;
      }
    EXPECT_GT(eyeChanges, 0) << "direction " << d;
  }
}

// The tongue is red, lies in the front part of the cell the head faces, and forks: its
// foremost line has two separate tips.
TEST(SpriteArt, TongueIsRedForkedAndPointsTheWayTheHeadFaces) {
  PixelArt head = SheetArt(SpriteSheet::Head);
  for (int frame = 0; frame < 2; ++frame)
    for (int d = 0; d < 4; ++d) {
      // (ahead, across) of a pixel: its distance from the front edge, and its place along it.
      auto pixel = [&](int ahead, int across) {
        int x = 0, y = 0;
        switch (d) {
          case 0:
            x = across, y = ahead;
            break;
          case 1:
            x = 15 - ahead, y = across;
            break;
          case 2:
            x = 15 - across, y = 15 - ahead;
            break;
          case 3:
            x = ahead, y = 15 - across;
            break;
        }
        return head.At(16 * frame + x, 16 * d + y);
      };
      int red = 0, foremost = 16;
      for (int ahead = 0; ahead < 16; ++ahead)
        for (int across = 0; across < 16; ++across)
          if (pixel(ahead, across) == kRed) {
            ++red;
            foremost = std::min(foremost, ahead);
            EXPECT_LT(ahead, 6) << "frame " << frame << ", direction " << d << ": red too far back";
          }
      ASSERT_GT(red, 0) << "frame " << frame << ", direction " << d << ": no tongue";
      int tips = 0;
      for (int across = 0; across < 16; ++across)
        if (pixel(foremost, across) == kRed &&
            (across == 0 || !(pixel(foremost, across - 1) == kRed)))
          ++tips;
      EXPECT_EQ(tips, 2) << "frame " << frame << ", direction " << d << ": tongue not forked";
    }
}

TEST(SpriteArt, AppleIsRedWithAGreenLeafAndADarkStemOnWhite) {
  PixelArt apple = SheetArt(SpriteSheet::Apple);
  int red = 0, green = 0, dark = 0;
  for (Rgb c : apple.pixels) {
    if (c == kRed) ++red;
    if (IsSnakeGreen(c)) ++green;
    if (c.r < 160 && c.g < 100 && c.b < 100 && !(c.g > c.r)) ++dark;  // stem brown, not red
  }
  EXPECT_GT(red, 60);
  EXPECT_GT(green, 3);
  EXPECT_GT(dark, 2);
  for (Point corner : {Point{0, 0}, Point{15, 0}, Point{0, 15}, Point{15, 15}})
    EXPECT_EQ(apple.At(corner.x, corner.y), kWhite);
}

// The icon is see-through around the picture, and shows the black square, the red apple in
// it and the snake's red tongue at the right.
TEST(SpriteArt, IconShowsTheSnakeAboutTheSquareWithItsTongueAtTheRight) {
  PixelArt icon = IconArt();
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(icon.At(i, 0), kIconTransparent);
    EXPECT_EQ(icon.At(0, i), kIconTransparent);
    EXPECT_EQ(icon.At(i, 31), kIconTransparent);
  }
  EXPECT_EQ(icon.At(16, 16), kRed) << "the apple sits in the middle";
  EXPECT_EQ(icon.At(9, 10), kBlack) << "the square holds the apple";
  int tongue = 0, green = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (x >= 29 && icon.At(x, y) == kRed) ++tongue;
      if (IsSnakeGreen(icon.At(x, y))) ++green;
    }
  EXPECT_GT(tongue, 0);
  EXPECT_GT(green, 200);
}

}  // namespace
}  // namespace wyrm::test
