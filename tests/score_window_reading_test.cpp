// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/ScoreTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/ScoreWindow.h"

// The top scores window as a screen reader reads it: a line of text over each drawn row.
namespace wyrm::test {
namespace {

std::vector<std::string> Texts(const FakeOwnedWindow& window) {
  std::vector<std::string> texts;
  for (const ReadableLine& line : window.readableLines) texts.push_back(line.text);
  return texts;
}

TEST(ScoreWindowReading, EachRowIsALineSayingWhatItsNumbersAreAndAResetIsReadAtOnce) {
  GameHarness h({}, false);
  SceneScores(*h.game).Load(h.File("topScore.scr"));
  ScoreTable t = DefaultScoreTable();
  SetFieldText(t[1].Name, "Ann\xE9");  // Windows-1252 "Anné"
  SetFieldText(t[1].SetName, "mine");
  t[1].Level = 3;
  t[1].BoardNumber = 2;
  t[1].Score = 120;
  t[1].Time = 37;
  t[2].Score = 60;  // a score entered with an empty name
  GiveScoreTable(*h.game, t);
  SceneScoreWindows(*h.game).Open();
  FakeOwnedWindow& window = *h.host.OwnedWindows("TopScores").at(0);

  std::vector<std::string> texts = Texts(window);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0], "1, Vok, Standard, level 9, board 25, score 45000, time 1200");
  EXPECT_EQ(texts[1], "2, Ann\u00e9, mine, level 3, board 2, score 120, time 37");
  EXPECT_EQ(texts[2], "3, no name, no set, level 0, board 0, score 60, time 0");
  EXPECT_EQ(texts[9], "10, empty");
  // Each line lies over its row of the picture, below the header.
  EXPECT_EQ(window.readableLines[0].rect, (Rect{0, 20, 300, 20}));
  EXPECT_EQ(window.readableLines[9].rect, (Rect{0, 200, 300, 20}));

  h.dialogs.answers = {Answer::Yes};  // "Clear the top scores?"
  window.Press(ScoreWindow::kResetId);
  texts = Texts(window);
  EXPECT_EQ(texts[0], "1, Vok, Standard, level 9, board 25, score 45000, time 1200");
  EXPECT_EQ(texts[1], "2, empty");
}

TEST(ScoreWindowReading, TheCodePagesUnassignedBytesAreSaidAndDrawnAsQuestionMarksAndKept) {
  GameHarness h({}, false);
  SceneScores(*h.game).Load(h.File("topScore.scr"));
  ScoreTable t = DefaultScoreTable();
  const std::string name = "A\x81\x8D\x8F\x90\x9D\x80";  // the euro sign at the end is assigned
  SetFieldText(t[0].Name, name);
  SetFieldText(t[0].SetName, "s\x90t");
  t[1].Score = 60;
  GiveScoreTable(*h.game, t);
  SceneScoreWindows(*h.game).Open();
  FakeOwnedWindow& window = *h.host.OwnedWindows("TopScores").at(0);

  EXPECT_EQ(Texts(window).at(0), "1, A?????\u20ac, s?t, level 9, board 25, score 45000, time 1200");
  bool drawn = false;
  for (const FakeSurface::TextCall& call : window.surface.texts)
    drawn = drawn || call.text == "A?????\u20ac";
  EXPECT_TRUE(drawn) << "the name in the list";

  // A reset keeps entry 1 and writes the table: its bytes go back as the file had them.
  h.dialogs.answers = {Answer::Yes};
  window.Press(ScoreWindow::kResetId);
  const std::vector<std::uint8_t> file = ReadBytes(h.File("topScore.scr"));
  ASSERT_GE(file.size(), 18u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 7), name);
  EXPECT_EQ(std::string(file.begin() + 9, file.begin() + 12), "s\x90t");
}

}  // namespace
}  // namespace wyrm::test
