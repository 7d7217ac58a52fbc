// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/Layout.h"
#include "ui/PanelLines.h"

namespace wyrm::test {
namespace {

// The tests start from a 640 x 480 window with the default boards, where a cell is 14 pixels. The
// literal coordinates rest on that size unless a test resizes the window.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override { LoadBoards(h, GameHarness::DefaultBoards()); }
  GameWindow& g() { return *h.game; }
  // The fake surface the window paints on, with its record of calls and pixels. g().screen() is a
  // different object, the one that holds the layout and the panel font.
  FakeSurface& screen() { return h.host.surface; }
  // Repaints and returns the texts that paint drew.
  std::vector<FakeSurface::TextCall> Repaint() {
    // The surface goes on adding texts from paint to paint, so the length beforehand marks where
    // this paint's texts begin.
    std::size_t before = screen().texts.size();
    g().RepaintWindow();
    return {screen().texts.begin() + static_cast<long>(before), screen().texts.end()};
  }

  GameHarness h;
};

// The table holds both sides of each limit: a width of 42 gives 1 and 41 gives 0, a height of 70
// gives 1 and 69 gives 0. A negative width must give 0 as well, since positions are multiples of
// the cell size.
TEST(Layout, CellSizeIsTheSmallerFitNeverNegative) {
  const struct {
    std::int16_t width, height, cell;
  } cases[] = {
      {640, 480, 14}, {1024, 768, 24}, {420, 800, 10},  // the width limits
      {640, 70, 1},   {640, 69, 0},    {42, 480, 1},   {41, 480, 0},
      {640, 10, 0},   {0, 0, 0},       {-5, 480, 0},  // would be -1 and less
  };
  for (auto c : cases)
    EXPECT_EQ(ComputeCellSize(c.width, c.height), c.cell) << c.width << " x " << c.height;
}

TEST_F(Screen, TheWindowSizeSetsTheLayoutAndMaximisingKeepsIt) {
  // In these rows the panel starts 31.5 cells in and the bar is 10 cells long: for a cell of 24
  // that is 756 and 240. 640 x 480 comes last because the checks after the loop expect its layout.
  const struct {
    int width, height;
    std::int16_t cell, panelLeft, bar;
  } cases[] = {{1024, 768, 24, 756, 240}, {420, 800, 10, 315, 100}, {640, 480, 14, 441, 140}};
  for (auto c : cases) {
    h.host.Resize(c.width, c.height);
    EXPECT_EQ(g().screen().layout().CellSize, c.cell) << c.width;
    EXPECT_EQ(g().screen().layout().PanelLeft, c.panelLeft) << c.width;
    EXPECT_EQ(g().game().bar.BarLength, c.bar) << c.width;
    EXPECT_EQ(g().screen().panelFont().pixelSize, c.cell - 1) << c.width;
  }
  // The layout does not follow a maximised size: the cell stays at 14 and the width at 640.
  // Minimising to 100 x 100 likewise leaves the height at 480.
  h.host.Resize(1280, 1024, SizeKind::Maximized);
  EXPECT_EQ(g().screen().layout().CellSize, 14);
  EXPECT_EQ(g().screen().layout().WindowWidth, 640);
  h.host.Resize(100, 100, SizeKind::Minimized);
  EXPECT_EQ(g().screen().layout().WindowHeight, 480);
}

TEST_F(Screen, At640By480EveryPieceSitsAtItsPixel) {
  std::vector<FakeSurface::TextCall> lines = Repaint();
  // The board's border fills pixels 0 to 433 each way.
  EXPECT_TRUE(screen().IsFilled({0, 0, 434, 14}, kBlack));
  // The bottom right corner is cell 30 each way, 30 * 14 = 420. The board is 31 cells wide, so 31
  // * 14 = 434 is the first pixel outside it, checked next.
  EXPECT_TRUE(screen().IsFilled({420, 420, 14, 14}, kBlack));
  EXPECT_FALSE(screen().IsFilled({434, 300, 1, 1}, kBlack));
  // The panel lines, top to bottom, and what each one says.
  const struct {
    // The lines sit on rows 1 to 6 of the cell grid, so y is the row times 14.
    int y;
    std::string text;
    Rect opaque;
  } rows[] = {
      {14, "standard", {441, 14, 640 - 441, 14}},
      {28, "Board : 1  of  3  ", {441, 28, 640, 14}},
      {42, "Level :  7", {441, 42, 640, 14}},
      {56, "TopScore :      45000", {441, 56, 640, 14}},
      {70, "      Score :          0", {441, 70, 640, 14}},
      {84, "       Time :           0", {441, 84, 640, 14}},
  };
  ASSERT_EQ(lines.size(), 6u);
  for (auto row : rows) {
    // Each line is looked up by its y, so the order of drawing is free. The assert that follows
    // keeps a failed search from being dereferenced.
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const FakeSurface::TextCall& t) { return t.at.y == row.y; });
    ASSERT_NE(line, lines.end()) << "no line at y " << row.y;
    EXPECT_EQ(line->at.x, 441);
    EXPECT_EQ(line->text, row.text);
    EXPECT_EQ(line->opaque, row.opaque) << row.text;
    EXPECT_EQ(line->fontHeight, 13);
  }
  // The first apple is at column 31, row 9, which is 434, 126. The first life runs three cells
  // down from the panel's left edge, on rows 12 to 14.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, {434, 126, 14, 14}));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, {441, 168, 14, 14}));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Body, {0, 0}, {441, 182, 14, 14}));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 0}, {441, 196, 14, 14}));
  // The bar: a snake along row 0 facing left.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 48}, {441, 0, 14, 14}));
  // One cell of head, eight of body (8 * 14 = 112) and one of tail make up the bar's ten cells,
  // from x 441 to 581.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Body, {0, 48}, {455, 0, 112, 14}));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 48}, {567, 0, 14, 14}));
}

TEST_F(Screen, EachPaintMakesOneFontForItsLayout) {
  int fonts = screen().fontsSelected;
  h.host.Resize(1024, 768);
  // The resize repaints the window, and that paint may select a single font. Its size is the cell
  // less one: 24 - 1 = 23.
  EXPECT_EQ(screen().fontsSelected, fonts + 1);
  EXPECT_EQ(screen().font.pixelSize, 23);
  EXPECT_EQ(screen().font.measure, FontDescription::Measure::LineHeight);
  EXPECT_EQ(screen().font.family, "Helvetica");
  EXPECT_EQ(screen().font.weight, 400);
  // Lines drawn between paints use it.
  SceneOf(g()).view().ShowScore();
  // ShowScore draws its line at once, without a repaint, so it must find the font of the last
  // layout. The score belongs on row 5.
  EXPECT_EQ(screen().texts.back().fontHeight, 23);
  EXPECT_EQ(screen().texts.back().at, (Point{756, 5 * 24}));
}

TEST_F(Screen, TheIconsFollowTheApplesAndLivesLeftInRowsOfTen) {
  // One icon more than the count is shown: 9 gives ten, 0 gives one, and it takes -1 to show none.
  const struct {
    std::int16_t count;
    int shown;
  } cases[] = {{9, 10}, {10, 11}, {2, 3}, {0, 1}, {-1, 0}};
  for (auto c : cases) {
    SceneOf(g()).field.ApplesLeft = c.count;
    SceneOf(g()).round.Lives = c.count;
    Repaint();
    // Goes past the highest icon shown, number 11, so icons left over from an earlier, larger
    // count are found too.
    for (int n = 0; n <= 12; ++n) {
      Point cell = AppleIconCell(n);
      bool apple =
          screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, {cell.x * 14, cell.y * 14, 14, 14});
      EXPECT_EQ(apple, n < c.shown) << "apple icon " << n << " of " << c.shown;
      // Ten icons fill a row and each life is three cells high: icon 9 is at x 567, y 168, and
      // icon 10 at x 441, y 210.
      int x = 441 + (n % 10) * 14, y = (12 + 3 * (n / 10)) * 14;
      bool life = screen().ShowsSprite(SpriteSheet::Head, {0, 0}, {x, y, 14, 14}) &&
                  screen().ShowsSprite(SpriteSheet::Tail, {0, 0}, {x, y + 28, 14, 14});
      EXPECT_EQ(life, n < c.shown) << "life icon " << n << " of " << c.shown;
    }
  }
  // Icon 10 of each kind opens the second row: apples on row 10, lives on rows 15 to 17.
  SceneOf(g()).field.ApplesLeft = SceneOf(g()).round.Lives = 10;
  Repaint();
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Apple, {0, 0}, {434, 140, 14, 14}));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 0}, {441, 17 * 14, 14, 14}));
}

TEST_F(Screen, HugeCountsFromASavedGameDrawOnlyTheIconsTheWindowShows) {
  SceneOf(g()).field.ApplesLeft = SceneOf(g()).round.Lives = 30000;
  int before = screen().spriteCopies;
  Repaint();
  // Rows of ten down to the bottom of a 480-high window, and the bar: a few hundred copies,
  // not the ninety thousand the counts would ask for.
  EXPECT_LT(screen().spriteCopies - before, 1000);
  // Life icon 59: the last of ten in its row, on row 12 + 3 * 5 = 27. The limit on copies must not
  // drop icons that are still inside the window.
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, {441 + 9 * 14, 27 * 14, 14, 14}));
}

TEST_F(Screen, ErasingLifeIconZeroBlanksExactlyItsThreeCells) {
  // Ten lives show eleven icons, so icon 10 lies directly below icon zero and would reveal an
  // erase that reaches too far down.
  SceneOf(g()).round.Lives = 10;
  Repaint();
  long long touched = screen().touchedPixels;
  // A screen of its own on the window's surface, laid out as the window's is.
  PlayScreen own(g().game(), Platform{h.host, h.dialogs, h.files, h.clock});
  // LayOut comes first, because the position passed to DrawLifeIcon is worked out from the layout.
  own.LayOut();
  own.DrawLifeIcon(own.layout().PanelLeft, 12 * own.layout().CellSize, LifeIcon::Erased);
  // One cell by three is 14 * 42 = 588 pixels. Counting the touched pixels catches drawing
  // anywhere else, which the checks on the two neighbours would miss.
  EXPECT_EQ(screen().touchedPixels - touched, 14 * 42);
  EXPECT_TRUE(screen().IsFilled({441, 168, 14, 42}, kWhite));
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, {441, 210, 14, 14}))
      << "icon 10, below it, is untouched";
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 0}, {455, 196, 14, 14}))
      << "icon 1, beside it, is untouched";
}

TEST_F(Screen, BarStripsCoverTheFullHeightOfALargeBar) {
  h.host.Resize(1024, 768);
  ChooseLevel(g(), 10);
  g().OnCommand(CommandId::NewGame);
  h.Tick();
  ASSERT_EQ(g().screen().layout().CellSize, 24);
  // The bar ends at 756 + 240 = 996. After the first tick its last 6 pixels, 990 to 995, are white
  // over the full height of 24, and pixel 989 is not.
  EXPECT_TRUE(screen().IsFilled({756 + 240 - 6, 0, 6, 24}, kWhite));
  EXPECT_FALSE(screen().IsFilled({756 + 240 - 7, 0, 1, 24}, kWhite));
  h.Tick(40);  // past the countdown and into play
  // Read before the next tick, because the strip that tick draws is expected at the old value: 2
  // pixels wide, starting that far in from the bar's right end.
  std::int16_t used = g().game().bar.BarUsed;
  ASSERT_GT(used, 0);
  h.Tick();
  EXPECT_TRUE(screen().IsFilled({756 + 240 - used, 0, 2, 24}, kWhite));
}

TEST(PanelText, FormatsEachLineExactly) {
  // Board numbers are padded on the right to two characters, scores on the left to ten. The lowest
  // int has eleven and must still show whole; it is written as -2147483647 - 1 because 2147483648
  // does not fit an int.
  const struct {
    PanelText text;
    std::string_view want;
  } cases[] = {
      {BoardCountText(1, 3), "Board : 1  of  3  "},
      {BoardCountText(12, 34), "Board : 12 of  34 "},
      {BoardCountText(100, 101), "Board : 100 of  101 "},  // widths are minimums
      {LevelText(7), "Level :  7"},
      {LevelText(10), "Level : 10"},
      {TopScoreText(45000), "TopScore :      45000"},
      {TopScoreText(2147483647), "TopScore : 2147483647"},
      {ScoreText(0), "      Score :          0"},
      {ScoreText(-12), "      Score :        -12"},
      {TimeText(59), "       Time :          59"},
      {TimeText(-2147483647 - 1), "       Time :  -2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text.view(), c.want);
}

TEST_F(Screen, WithNoBoardShownOnlyFiveLinesAreDrawn) {
  SceneOf(g()).loaded.ShownBoard = nullptr;
  int sprites = screen().spriteCopies;
  std::vector<FakeSurface::TextCall> lines = Repaint();
  ASSERT_EQ(lines.size(), 5u);
  for (const auto& line : lines) EXPECT_NE(line.at.y, 28) << "no board-count line";
  // The count must not move, so apples, lives and bar are all left out. The two pixels checked
  // next, in the border's corner and in the bar, keep the background colour.
  EXPECT_EQ(screen().spriteCopies, sprites);
  EXPECT_EQ(screen().Pixel(0, 0), kFakeMenuColor);
  EXPECT_EQ(screen().Pixel(450, 5), kFakeMenuColor);
}

TEST_F(Screen, ATinyWindowDrawsNothingVisibleAndStillPaints) {
  for (auto [w, height] : {std::pair{640, 60}, std::pair{30, 480}, std::pair{640, 8}}) {
    std::size_t before = screen().texts.size();
    h.host.Resize(w, height);
    EXPECT_EQ(g().screen().layout().CellSize, 0);
    // The usual cell size less one would be -1 here, so the font size has to be held above zero.
    EXPECT_GT(g().screen().panelFont().pixelSize, 0) << "the smallest font, not an empty one";
    // The six lines are still drawn, and a row times 0 puts each of them at y 0.
    ASSERT_EQ(screen().texts.size(), before + 6);
    for (std::size_t i = before; i < screen().texts.size(); ++i)
      EXPECT_EQ(screen().texts[i].at.y, 0);
  }
  // Play goes on at size 0, drawing nothing and failing nothing.
  ChooseLevel(g(), 10);
  g().OnCommand(CommandId::NewGame);
  h.Tick(10);
  EXPECT_TRUE(g().game().round.InGame);
  EXPECT_FALSE(g().game().field.Intro);
}

TEST_F(Screen, ARepaintMidGameShowsPlainSquaresAndAFullBar) {
  ChooseLevel(g(), 10);
  StartPlaying(h);
  // With the other apples gone, the one put at 5, 5 is known, and its cell can be checked after
  // the repaint.
  ClearApples(g());
  PutAppleAt(g(), 5, 5);
  h.Tick(6);
  // Part of the bar must be used up by now, or finding it at 0 after the repaint would prove
  // nothing.
  ASSERT_GT(g().game().bar.BarUsed, 0);
  // -1 is the count that shows no apple icon, so the exit opens with none left on the panel.
  SceneOf(g()).field.ApplesLeft = -1;
  SceneOf(g()).OpenExit();

  Repaint();
  EXPECT_EQ(g().game().bar.BarUsed, 0);
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {0, 48}, {567, 0, 14, 14}));
  // Starts at 1: segment 0 is left out, and the plain green square is expected of the others.
  for (std::size_t i = 1; i < g().game().field.Segments.size(); ++i) {
    const SnakeSegment& s = *g().game().field.Segments[i];
    EXPECT_TRUE(screen().IsFilled({s.X * 14, s.Y * 14, 14, 14}, kGreen)) << "segment " << i;
  }
  EXPECT_TRUE(screen().IsFilled({5 * 14, 5 * 14, 14, 14}, kRed));
  EXPECT_TRUE(screen().IsFilled({15 * 14, 0, 14, 14}, kWhite)) << "the open exit";
  // Pixel 100 falls in cell 7 each way (7 * 14 = 98), apart from the apple at 5, 5 and the border.
  EXPECT_EQ(screen().Pixel(100, 100), kFakeMenuColor) << "empty cells show the background";
}

}  // namespace
}  // namespace wyrm::test
