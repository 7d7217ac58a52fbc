// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"
#include "ui/ScoreWindow.h"

namespace wyrm::test {
namespace {

// The column centres of the list.
constexpr int kColumns[] = {33, 105, 163, 204, 262};

// The five cells of row `row` (0 the header) as the window's surface last received them.
std::vector<std::string> Row(const FakeSurface& surface, int row) {
  std::vector<std::string> cells;
  for (int x : kColumns) {
    const FakeSurface::TextCall* found = nullptr;
    for (const auto& call : surface.texts)
      if (call.at == Point{x, 20 * row}) found = &call;
    if (!found) {
      cells.push_back("<nothing>");
      continue;
    }
    EXPECT_TRUE(found->centred);
    EXPECT_EQ(found->color, ScoreWindow::kTextColor);
    cells.push_back(found->text);
  }
  return cells;
}

// The score window on its own: a game window with only its table.
struct ScoreWindowTest : ::testing::Test {
  ScoreWindowTest() : h({}, false) { SceneScores(*h.game).Load(h.File("topScore.scr")); }
  FakeOwnedWindow& Open() {
    SceneScoreWindows(*h.game).Open();
    auto windows = h.host.OwnedWindows("TopScores");
    EXPECT_FALSE(windows.empty());
    return *windows.back();
  }
  GameHarness h;
};

TEST_F(ScoreWindowTest, OpensAsAFixedWindowWithItsTwoButtonsAndTheHeader) {
  FakeOwnedWindow& window = Open();
  const OwnedWindowLook& look = window.look;
  EXPECT_EQ(look.objectName, "ScoreWindow");
  EXPECT_EQ(look.position, (Point{100, 100}));
  EXPECT_EQ(look.outerWidth, 300);
  EXPECT_EQ(look.outerHeight, 300);
  EXPECT_EQ(look.background, Background(ScoreWindow::kBackground));
  EXPECT_TRUE(look.closeBox);
  ASSERT_EQ(look.buttons.size(), 2u);
  EXPECT_EQ(look.buttons[0].id, 500);
  EXPECT_EQ(look.buttons[0].text, "Reset Scores");
  EXPECT_EQ(look.buttons[0].rect, (Rect{10, 230, 130, 40}));
  EXPECT_FALSE(look.buttons[0].isDefault);
  EXPECT_EQ(look.buttons[1].id, 501);
  EXPECT_EQ(look.buttons[1].text, "Close");
  EXPECT_EQ(look.buttons[1].rect, (Rect{160, 230, 130, 40}));
  EXPECT_TRUE(look.buttons[1].isDefault);
  EXPECT_EQ(Row(window.surface, 0),
            (std::vector<std::string>{"Name", "Score", "Level", "Board", "Time"}));
  EXPECT_EQ(h.game->scoreWindows().Count(), 1u);
  EXPECT_NE(h.game->scoreWindows().Newest(), nullptr);
}

TEST_F(ScoreWindowTest, CellsAreRightAlignedAndLongValuesShowWhole) {
  ScoreTable t = DefaultScoreTable();
  SetFieldText(t[0].Name, "Abcdefgh");  // 8 characters: all shown
  t[0].Score = 1234567;
  t[0].Level = 10;
  t[0].BoardNumber = 300;
  t[0].Time = 123456;  // six digits, wider than its field
  t[2].Time = 40000;   // past 16 bits: never shown wrapped
  t[2].Score = -5;
  t[3].Time = 2147483647;
  std::memcpy(t[4].Name.data(), "J\xFCrgen\x80\x9F", 9);  // all 9 bytes, no NUL
  GiveScoreTable(*h.game, t);
  FakeOwnedWindow& window = Open();
  EXPECT_EQ(Row(window.surface, 1),
            (std::vector<std::string>{"Abcdefgh", "   1234567", "10", "300", "123456"}));
  // A cleared entry: an empty name and zeros in fields of 10, 2, 2 and 5.
  EXPECT_EQ(Row(window.surface, 2),
            (std::vector<std::string>{"", "         0", " 0", " 0", "    0"}));
  EXPECT_EQ(Row(window.surface, 3)[4], "40000");
  EXPECT_EQ(Row(window.surface, 3)[1], "        -5");
  EXPECT_EQ(Row(window.surface, 4)[4], "2147483647");
  // Names from a table made elsewhere: one byte a character, shown as those characters.
  EXPECT_EQ(Row(window.surface, 5)[0], "J\xC3\xBCrgen\xE2\x82\xAC\xC5\xB8");  // "Jürgen€Ÿ"
  EXPECT_EQ(Row(window.surface, 10)[1], "         0");
  EXPECT_EQ(Row(window.surface, 11)[0], "<nothing>");
}

TEST_F(ScoreWindowTest, TwoWindowsOpenAndClosingOneLeavesTheOtherWorking) {
  FakeOwnedWindow& first = Open();
  FakeOwnedWindow& second = Open();
  ASSERT_NE(&first, &second);
  EXPECT_EQ(h.host.OwnedWindows("TopScores").size(), 2u);

  first.Press(ScoreWindow::kCloseId);
  EXPECT_EQ(h.game->scoreWindows().Newest(), nullptr);
  EXPECT_EQ(h.host.OwnedWindows("TopScores"), std::vector<FakeOwnedWindow*>{&second});
  // Not destroyed inside its own button handler; gone at the game window's next message.
  EXPECT_EQ(h.host.owned.size(), 2u);
  h.game->OnCommand(0);
  EXPECT_EQ(h.host.owned, std::vector<FakeOwnedWindow*>{&second});

  int repaints = second.repaints;
  h.dialogs.answers = {Answer::Yes};
  second.Press(ScoreWindow::kResetId);
  EXPECT_EQ(second.repaints, repaints + 1);

  // The frame's close control closes it like its Close button.
  second.CloseFromFrame();
  EXPECT_TRUE(h.host.OwnedWindows("TopScores").empty());
  EXPECT_EQ(h.game->scoreWindows().Count(), 0u);
  h.game->OnCommand(0);
  EXPECT_TRUE(h.host.owned.empty());
}

TEST_F(ScoreWindowTest, ResetAsksFirstThenClearsEveryByteOfAllButEntryOneAndShowsItAtOnce) {
  ScoreTable t = DefaultScoreTable();
  for (std::size_t k = 1; k < t.size(); ++k) {
    SetFieldText(t[k].Name, "p" + std::to_string(k));
    t[k].Score = 100 - static_cast<int>(k);
    t[k].Level = 3;
    t[k].Time = 9;
    t[k].BoardNumber = 2;
    SetFieldText(t[k].SetName, "oldset");
    t[k].Lives = 5;
    t[k].Reserved.fill(0x33);
  }
  GiveScoreTable(*h.game, t);
  std::filesystem::remove(h.File("topScore.scr"));  // so that any write shows
  const ScoreTable before = t;
  SceneOf(*h.game).round.TopScore = 45000;
  FakeOwnedWindow& window = Open();

  // No, or the question closed: nothing changes, nothing is written.
  h.dialogs.answers = {Answer::No};
  window.Press(ScoreWindow::kResetId);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "Clear the top scores?");
  EXPECT_EQ(h.dialogs.messages[0].caption, "WyrmPath Message");
  EXPECT_EQ(h.dialogs.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(window.raises, 1) << "the keyboard was left on the game window, the question's owner";
  EXPECT_EQ(EncodeScoreTable(h.game->scores().Table()), EncodeScoreTable(before));
  EXPECT_EQ(h.game->game().round.TopScore, 45000);
  EXPECT_FALSE(std::filesystem::exists(h.File("topScore.scr")));

  int repaints = window.repaints;
  h.dialogs.answers = {Answer::Yes};
  window.Press(ScoreWindow::kResetId);
  EXPECT_EQ(h.dialogs.beeps, 1);
  EXPECT_EQ(h.game->game().round.TopScore, 0);
  // Entry 1 as it was; the others zero bytes whole in memory and in the file, so no old
  // name or set name is left to be read there.
  const auto file = ReadBytes(h.File("topScore.scr"));
  ASSERT_EQ(file.size(), kScoreTableSize);
  const auto first = EncodeScoreRecord(before[0]);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), file.begin()));
  EXPECT_TRUE(std::all_of(file.begin() + kScoreRecordSize, file.end(),
                          [](std::uint8_t byte) { return byte == 0; }));
  const auto inMemory = EncodeScoreTable(h.game->scores().Table());
  EXPECT_TRUE(std::equal(inMemory.begin(), inMemory.end(), file.begin()));
  EXPECT_EQ(window.repaints, repaints + 1);
  EXPECT_EQ(Row(window.surface, 1)[1], "     45000");
  for (int row = 2; row <= 10; ++row)
    EXPECT_EQ(Row(window.surface, row),
              (std::vector<std::string>{"", "         0", " 0", " 0", "    0"}))
        << "row " << row;
}

TEST_F(ScoreWindowTest, AnUncoveredWindowShowsTheTableAsItIsNow) {
  ScoreTable t = DefaultScoreTable();
  for (std::size_t k = 1; k < t.size(); ++k) {
    SetFieldText(t[k].Name, "p" + std::to_string(k));
    t[k].Score = 100 - static_cast<int>(k);
  }
  GiveScoreTable(*h.game, t);
  FakeOwnedWindow& older = Open();
  FakeOwnedWindow& newer = Open();
  h.dialogs.answers = {Answer::Yes};
  newer.Press(ScoreWindow::kResetId);
  older.Uncover();
  for (int row = 2; row <= 10; ++row)
    EXPECT_EQ(Row(older.surface, row),
              (std::vector<std::string>{"", "         0", " 0", " 0", "    0"}))
        << "row " << row;

  // A game over enters its score and opens a window of its own; the others show the entry
  // at their next paint.
  SceneOf(*h.game).round.Score = 500;
  SceneOf(*h.game).round.Lives = -1;
  h.dialogs.inputAnswers.push_back("Zed");
  h.game->GameOver();
  ASSERT_EQ(h.host.OwnedWindows("TopScores").size(), 3u);
  for (FakeOwnedWindow* window : {&older, &newer}) {
    window->Uncover();
    EXPECT_EQ(Row(window->surface, 2)[0], "Zed");
    EXPECT_EQ(Row(window->surface, 2)[1], "       500");
  }
}

// Nothing uncovers a window that stands in plain sight: it must be painted again when the
// table changes, by another window's Reset or by a score entered at game over.
TEST_F(ScoreWindowTest, EveryOpenWindowShowsAChangedTableWithoutBeingUncovered) {
  ScoreTable t = DefaultScoreTable();
  for (std::size_t k = 1; k < t.size(); ++k) {
    SetFieldText(t[k].Name, "p" + std::to_string(k));
    t[k].Score = 100 - static_cast<int>(k);
  }
  GiveScoreTable(*h.game, t);
  FakeOwnedWindow& older = Open();
  FakeOwnedWindow& newer = Open();
  h.dialogs.answers = {Answer::Yes};
  newer.Press(ScoreWindow::kResetId);
  for (FakeOwnedWindow* window : {&older, &newer})
    EXPECT_EQ(Row(window->surface, 2)[0], "") << "the old row 2 is still shown";

  SceneOf(*h.game).round.Score = 500;
  SceneOf(*h.game).round.Lives = -1;
  h.dialogs.inputAnswers.push_back("Zed");
  h.game->GameOver();
  for (FakeOwnedWindow* window : {&older, &newer}) {
    EXPECT_EQ(Row(window->surface, 2)[0], "Zed");
    EXPECT_EQ(Row(window->surface, 2)[1], "       500");
  }
}

TEST(ScoreWindowInGame, ResetDuringAGameZeroesTopScoreUntilTheNextPoints) {
  GameHarness h;
  h.game->OnCommand(CommandId::TopScores);
  auto windows = h.host.OwnedWindows("TopScores");
  ASSERT_EQ(windows.size(), 1u);
  h.game->OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.game->game().round.InGame);
  h.dialogs.answers = {Answer::Yes};
  windows[0]->Press(ScoreWindow::kResetId);
  EXPECT_EQ(h.game->game().round.TopScore, 0);
  EXPECT_TRUE(h.game->game().round.InGame);
  SceneOf(*h.game).AddAppleScore();
  EXPECT_GT(h.game->game().round.Score, 0);
  EXPECT_EQ(h.game->game().round.TopScore, h.game->game().round.Score);
}

}  // namespace
}  // namespace wyrm::test
