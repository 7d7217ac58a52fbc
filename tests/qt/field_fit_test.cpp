// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "boards/BoardSetFile.h"
#include "posix/Format.h"
#include "qt/QtSurface.h"
#include "resources/Texts.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ShownLanguages.h"
#include "tests/qt/TextCuts.h"
#include "tests/support/GameHarness.h"
#include "ui/PanelLines.h"
#include "ui/PlayScreen.h"
#include "ui/ScoreColumns.h"
#include "ui/ScoreWindow.h"
#include "ui/WatchedReplay.h"

// The panel's lines and the top scores' headings keep their fields in every language: each
// text, drawn in the game's own font, ends inside its field at the default size, on a plain
// screen and on one of twice the density.
namespace wyrm::test {
namespace {

constexpr qreal kRatios[] = {1.0, 2.0};

// The first and last columns of rows [top, bottom) of `image` that hold anything but white,
// in device pixels; {width, -1} where none does.
std::pair<int, int> InkSpan(const QImage& image, int top, int bottom) {
  int first = image.width(), last = -1;
  for (int y = top; y < bottom && y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

// The panel at the default window size, as the game lays it out: its font, the cell size,
// where its lines start, and the window's right edge, where they must end (the recorded
// width is the client area's, the menu bar belonging to the window).
struct Panel {
  FontDescription font;
  int cell;
  int left;
  int right;
};

Panel AtDefaultSize() {
  GameHarness h;  // started, which shows the window at its default size and paints it
  const PlayScreen& screen = h.game->screen();
  return {screen.panelFont(), screen.layout().CellSize, screen.layout().PanelLeft,
          screen.layout().WindowWidth};
}

// Where panel line `row` showing `text`, drawn as the game draws it but with room to run on
// past the window, ends: the logical pixel after its last ink.
int LineEnd(const Panel& panel, int row, std::string_view text, qreal ratio) {
  QtSurface surface(nullptr);
  surface.Fit(QSize(3 * panel.right, (row + 1) * panel.cell), ratio);
  surface.SelectFont(panel.font);
  const int top = row * panel.cell;
  surface.DrawOpaqueText({panel.left, top}, text,
                         {panel.left, top, 3 * panel.right - panel.left, panel.cell});
  auto [first, last] =
      InkSpan(surface.image(), qRound(top * ratio), qRound((top + panel.cell) * ratio));
  return static_cast<int>(std::ceil((last + 1) / ratio));
}

// Each line of the panel with its values at their widest.
struct PanelLine {
  int row;
  const char* format;  // the English
  std::function<PanelText(const char* format)> widest;
};

const PanelLine kLines[] = {
    {kBoardCountRow, text::kBoardCountFormat,
     [](const char* f) {
       return BoardCountText(std::numeric_limits<std::int16_t>::min(),
                             static_cast<int>(kMaxBoardsInSet), f);
     }},
    {kLevelRow, text::kLevelFormat,
     [](const char* f) { return LevelText(std::numeric_limits<std::int16_t>::min(), f); }},
    {kTopScoreRow, text::kTopScoreFormat,
     [](const char* f) { return TopScoreText(std::numeric_limits<std::int32_t>::min(), f); }},
    {kScoreRow, text::kScoreFormat,
     [](const char* f) { return ScoreText(std::numeric_limits<std::int32_t>::min(), f); }},
    {kTimeRow, text::kTimeFormat,
     [](const char* f) { return TimeText(std::numeric_limits<std::int32_t>::min(), f); }},
};

struct FieldFitTest : ::testing::Test, WithApp {};

// The line a replay adds, at its widest speed.
const PanelLine kReplayLines[] = {
    {kReplayRow, kReplayLine, {}},
    {kReplayRow, kPausedReplayLine, {}},
};

TEST_F(FieldFitTest, EachPanelLineAtItsWidestEndsInsideTheWindowAtTheDefaultSize) {
  const Panel panel = AtDefaultSize();
  for (const ShownLanguage& language : ShippedLanguages())
    for (const PanelLine& line : kLines)
      for (qreal ratio : kRatios) {
        const std::string format = language.shown(line.format);
        const PanelText text = line.widest(format.c_str());
        SCOPED_TRACE(language.name + ", \"" + std::string(text.view()) + "\" at ratio " +
                     std::to_string(ratio));
        const int end = LineEnd(panel, line.row, text.view(), ratio);
        EXPECT_GT(end, panel.left);  // drawn at all
        EXPECT_LE(end, panel.right);
      }
  for (const ShownLanguage& language : ShippedLanguages())
    for (const PanelLine& line : kReplayLines)
      for (qreal ratio : kRatios) {
        const std::string text = Format(language.shown(line.format), kFastestReplay);
        SCOPED_TRACE(language.name + ", \"" + text + "\" at ratio " + std::to_string(ratio));
        const int end = LineEnd(panel, line.row, text, ratio);
        EXPECT_GT(end, panel.left);
        EXPECT_LE(end, panel.right);
      }
  // A line that runs past the window is seen to.
  EXPECT_GT(LineEnd(panel, kTimeRow, "Temps de jeu écoulé depuis le début : -2147483648", 1.0),
            panel.right);
}

// Where a heading of the top scores, drawn as the window draws it, lies: its first and last
// device pixels.
std::pair<int, int> HeadingSpan(const ScoreColumn& column, std::string_view heading, qreal ratio) {
  QtSurface surface(nullptr);
  surface.Fit(QSize(ScoreWindow::kOuterWidth, 20), ratio);
  surface.SelectFont(ScoreListFont());
  surface.DrawCenteredText({column.Centre(), 0}, heading, ScoreWindow::kTextColor);
  return InkSpan(surface.image(), 0, surface.image().height());
}

bool FitsColumn(const ScoreColumn& column, std::string_view heading, qreal ratio) {
  auto [first, last] = HeadingSpan(column, heading, ratio);
  return last >= first && first >= column.left * ratio && last < column.right * ratio;
}

TEST_F(FieldFitTest, EachTopScoresHeadingFitsItsColumn) {
  for (const ShownLanguage& language : ShippedLanguages())
    for (const ScoreColumn& column : kScoreColumns)
      for (qreal ratio : kRatios)
        EXPECT_TRUE(FitsColumn(column, language.In(kScoreColumnContext, column.heading), ratio))
            << language.name << ": " << column.heading << " at ratio " << ratio;
  // A heading a character too long for its column is seen to.
  EXPECT_FALSE(FitsColumn(kScoreColumns[2], "Niveau", 1.0));
}

// The top scores window's two buttons keep their size too.
TEST_F(FieldFitTest, EachTopScoresButtonShowsItsWholeText) {
  struct Button {
    Rect rect;
    const char* text;
  };
  const Button buttons[] = {{ScoreWindow::kResetRect, text::kResetScoresButton},
                            {ScoreWindow::kCloseRect, text::kCloseButton}};
  for (const ShownLanguage& language : ShippedLanguages())
    for (const Button& each : buttons) {
      QPushButton button(QString::fromStdString(language.shown(each.text)));
      button.setGeometry(each.rect.left, each.rect.top, each.rect.width, each.rect.height);
      EXPECT_EQ(CutText(button), "") << language.name;
    }
  // A text too long for them is seen to.
  QPushButton longer(QStringLiteral("Réinitialiser les meilleurs scores"));
  longer.setGeometry(0, 0, ScoreWindow::kResetRect.width, ScoreWindow::kResetRect.height);
  EXPECT_NE(CutText(longer), "");
}

}  // namespace
}  // namespace wyrm::test
