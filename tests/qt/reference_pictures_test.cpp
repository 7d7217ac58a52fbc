// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "tests/qt/QtTestSupport.h"
#include "tests/qt/ReferencePictures.h"

// What each picture of the test run must keep. Sprites, walls and fills are drawn pixel for
// pixel, so their regions must match exactly; text is antialiased, and another FreeType may
// shade its edges a little differently, so the rest of a picture may differ by a little per
// channel in a few pixels. A text line one pixel off, or a sprite scaled or placed wrongly,
// changes far more.
namespace wyrm::test {
namespace {

struct Tolerance {
  int channel;      // largest difference of a channel that still counts as the same pixel
  double fraction;  // share of the region's pixels that may differ by more
};

constexpr Tolerance kExact{0, 0.0};
// Shading up to 48 of 255 off in one pixel of 2000 (about 10 in the panel's text). Moving the
// one time line a pixel down puts about 100 of the panel's pixels beyond it.
constexpr Tolerance kText{48, 0.0005};

struct Region {
  const char* what;
  QRect rect;  // empty: the whole picture
  Tolerance tolerance;
};

struct Case {
  const char* picture;
  std::vector<Region> regions;
};

// The main window at 640 x 480, all of it: the menu bar, the 31 x 31 board of 14-pixel cells
// below it and the empty strip under the board; the panel's timer bar on top, its text lines,
// and its apples and lives below them.
const std::vector<Region> kMainWindow = {
    {"menu bar", {0, 0, 640, 19}, kText},
    {"board", {0, 19, 434, 434}, kExact},
    {"under the board", {0, 453, 434, 27}, kExact},
    {"timer bar", {434, 19, 206, 13}, kExact},
    {"panel text", {434, 32, 206, 98}, kText},
    {"apples and lives", {434, 130, 206, 350}, kExact},
};
const std::vector<Region> kAllText = {{"whole picture", {}, kText}};
const std::vector<Region> kAllArt = {{"whole picture", {}, kExact}};
// The editor at 14-pixel cells: its board (with any marks) drawn exactly, then its buttons.
const std::vector<Region> kEditor = {{"board", {0, 0, 434, 434}, kExact}, {"buttons", {}, kText}};

const std::vector<Case> kCases = {
    {"main_start.png", kMainWindow},
    {"main_in_play.png", kMainWindow},
    {"main_repainted.png", kMainWindow},
    {"main_no_set.png", kMainWindow},
    {"about.png", kAllText},
    {"how_to_play.png", kAllText},
    {"setup.png", kAllText},
    {"get_int.png", kAllText},
    {"top_scores.png", kAllText},
    {"top_scores_widest.png", kAllText},
    {"editor_question.png", kAllText},
    {"about_long.png", kAllText},
    {"how_to_play_long.png", kAllText},
    {"setup_long.png", kAllText},
    {"get_int_long.png", kAllText},
    {"editor_question_long.png", kAllText},
    {"preferences.png", kAllText},
    {"preferences_de.png", kAllText},
    {"preferences_fr.png", kAllText},
    {"preferences_long.png", kAllText},
    {"board_editor.png", kEditor},
    {"board_editor_marked.png", kEditor},
    {"board_editor_back.png", kEditor},
    {"head_8x.png", kAllArt},
    {"body_8x.png", kAllArt},
    {"tail_8x.png", kAllArt},
    {"apple_8x.png", kAllArt},
    {"icon_8x.png", kAllArt},
    {"icon_16_8x.png", kAllArt},
    {"icon_22_8x.png", kAllArt},
    {"icon_24_8x.png", kAllArt},
    {"icon_48_8x.png", kAllArt},
    {"snakes_14.png", kAllArt},
    {"snakes_24.png", kAllArt},
    {"timer_bar_14_zoom3.png", kAllArt},
    {"timer_bar_24_zoom3.png", kAllArt},
};

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

std::string Text(const QString& s) {
  return s.toStdString();
}

}  // namespace

void SaveAndCompare(const QImage& picture, const char* name) {
  ASSERT_FALSE(picture.isNull()) << name;
  const QString shots = ShotsFolder();
  EXPECT_TRUE(picture.save(shots + "/" + name)) << name;
  // A run on a denser screen checks its text by its own measures; the references are drawn
  // at the plain scale.
  if (!qEnvironmentVariableIsEmpty("WYRM_TEST_SCALE")) return;

  auto found = std::find_if(kCases.begin(), kCases.end(),
                            [&](const Case& c) { return std::strcmp(c.picture, name) == 0; });
  ASSERT_NE(found, kCases.end()) << name << " has no row in the reference picture table";
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString reference = QStringLiteral(WYRM_REFERENCE_DIR "/%1.%2/%3")
                                .arg(QString::fromLatin1(test->test_suite_name()),
                                     QString::fromLatin1(test->name()), QString::fromLatin1(name));
  const QString diffPath = shots + "/" + QString::fromLatin1(name).chopped(4) + "-diff.png";
  QFile::remove(diffPath);  // from an earlier run

  const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
  const char* update = std::getenv("WYRM_UPDATE_REFERENCES");
  if (update && std::strcmp(update, "1") == 0) {
    QDir().mkpath(QFileInfo(reference).path());
    ASSERT_TRUE(actual.save(reference)) << Text(reference);
    std::cout << "reference written: " << Text(reference) << "\n";
    return;
  }
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(expected.isNull()) << "no reference " << Text(reference)
                                  << "; WYRM_UPDATE_REFERENCES=1 writes it from this run";
  ASSERT_EQ(actual.size(), expected.size())
      << name << " is not the size of its reference " << Text(reference);

  // The diff: the picture faded, with every pixel that differs beyond its region's tolerance
  // in red.
  QImage diff = actual;
  for (int y = 0; y < diff.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(diff.scanLine(y));
    for (int x = 0; x < diff.width(); ++x)
      row[x] = qRgb(255 - (255 - qRed(row[x])) / 4, 255 - (255 - qGreen(row[x])) / 4,
                    255 - (255 - qBlue(row[x])) / 4);
  }
  std::string failures;
  for (const Region& region : found->regions) {
    const QRect rect = region.rect.isEmpty() ? actual.rect() : region.rect & actual.rect();
    long differing = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (ChannelDifference(actual.pixel(x, y), expected.pixel(x, y)) >
            region.tolerance.channel) {
          ++differing;
          diff.setPixel(x, y, qRgb(255, 0, 0));
        }
    const long area = static_cast<long>(rect.width()) * rect.height();
    if (differing > region.tolerance.fraction * area)
      failures += "\n  " + std::string(region.what) + " (" + Describe(rect) +
                  "): " + std::to_string(differing) + " of " + std::to_string(area) +
                  " pixels differ";
  }
  if (failures.empty()) return;
  diff.save(diffPath);
  ADD_FAILURE() << name << " differs from its reference:" << failures
                << "\n  actual:    " << Text(shots) << "/" << name
                << "\n  diff:      " << Text(diffPath) << "\n  reference: " << Text(reference)
                << "\n  (WYRM_UPDATE_REFERENCES=1 makes this run's picture the reference)";
}

namespace {

// The references were drawn in DejaVu Sans; any other face changes every text line.
TEST(ReferencePictures, TextIsDrawnInTheOneFontTheTestsAllow) {
  TestApp();
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica"))).family(), QStringLiteral("DejaVu Sans"))
      << "fonts-dejavu-core must be installed";
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
}

}  // namespace
}  // namespace wyrm::test
