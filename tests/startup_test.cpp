// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "scores/ScoreRecord.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// A score table whose best entry scores `best`, as another copy of the game would write it.
std::vector<std::uint8_t> TableBytes(std::int32_t best) {
  std::vector<std::uint8_t> bytes(kScoreTableSize, 0);
  bytes[24] = static_cast<std::uint8_t>(best & 0xFF);
  bytes[25] = static_cast<std::uint8_t>((best >> 8) & 0xFF);
  bytes[26] = static_cast<std::uint8_t>((best >> 16) & 0xFF);
  return bytes;
}

TEST(StartUp, OpensOnTheLowestBoardWithTheFileTopScoreAndTheDefaults) {
  GameHarness h({Board(3, OpenField()), Board(1, OpenField()), Board(2, OpenField())}, false);
  WriteBytes(h.File("topScore.scr"), TableBytes(12345));
  h.Start();
  GameWindow& g = *h.game;

  EXPECT_EQ(g.homeDir(), h.home.path());
  EXPECT_EQ(g.game().loaded.SetPath, h.File("standard.set"));
  EXPECT_EQ(g.scores().Path(), h.File("topScore.scr"));
  ASSERT_NE(g.game().loaded.ShownBoard, nullptr);
  EXPECT_EQ(g.game().loaded.ShownBoard->Number, 1);
  EXPECT_EQ(g.game().loaded.CurrentBoard, g.game().loaded.ShownBoard);
  EXPECT_EQ(g.game().loaded.StartBoard, g.game().loaded.ShownBoard);
  EXPECT_EQ(g.game().round.TopScore, 12345);
  EXPECT_EQ(g.game().round.Level, 7);
  EXPECT_EQ(g.game().StartLevel, 7);
  EXPECT_EQ(g.game().round.Lives, 2);
  EXPECT_EQ(g.game().field.ApplesLeft, 9);
  EXPECT_EQ(g.game().field.Direction, Direction::Up);
  EXPECT_EQ(g.game().field.Head, nullptr);
  EXPECT_EQ(g.game().field.Apples, nullptr);
  EXPECT_EQ(g.game().round.Score, 0);
  EXPECT_EQ(g.game().round.GameTime, 0);
  EXPECT_EQ(g.screen().layout().CellSize, 14);
  EXPECT_TRUE(g.game().loaded.SetLoaded);
  EXPECT_FALSE(g.game().round.InGame);
  // Ten apple icons in panel row 9 and three snake icons from row 12.
  EXPECT_TRUE(h.host.surface.ShowsSprite(SpriteSheet::Apple, {0, 0}, {434, 126, 14, 14}));
  EXPECT_TRUE(h.host.surface.ShowsSprite(SpriteSheet::Apple, {0, 0}, {434 + 9 * 14, 126, 14, 14}));
  for (int n = 0; n < 3; ++n)
    EXPECT_TRUE(h.host.surface.ShowsSprite(SpriteSheet::Head, {0, 0}, {441 + n * 14, 168, 14, 14}));
  EXPECT_FALSE(h.host.surface.ShowsSprite(SpriteSheet::Head, {0, 0}, {441 + 3 * 14, 168, 14, 14}));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(StartUp, WithoutAScoreFileUsesTheDefaultTableAndWritesItAtExit) {
  GameHarness h;
  EXPECT_EQ(h.game->game().round.TopScore, 45000);
  EXPECT_EQ(FieldText(h.game->scores().Table()[0].Name), "Vok");
  h.Close();
  auto bytes = ReadBytes(h.File("topScore.scr"));
  ASSERT_EQ(bytes.size(), kScoreTableSize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 3), "Vok");
}

TEST(StartUp, WithoutAStandardSetReportsItBeforeTheWindowShowsAndRunsWithNoSet) {
  GameHarness h(std::vector<Board>{});
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "Cannot find that board set");
  EXPECT_EQ(h.dialogs.messages[0].caption, "Wyrmpath Error Message");
  EXPECT_EQ(h.dialogs.log.front(), "beep");
  EXPECT_EQ(h.game->game().loaded.ShownBoard, nullptr);
  EXPECT_FALSE(h.game->game().loaded.SetLoaded);

  // New Game then asks for a set; cancelling it starts nothing.
  h.dialogs.fileAnswers.push_back(std::nullopt);
  h.game->OnCommand(CommandId::NewGame);
  EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.set"});
  EXPECT_FALSE(h.game->game().round.InGame);
  EXPECT_FALSE(h.host.TimerRunning());
}

// A link to a set on a drive not mounted now: the player is told where it leads, and the
// link is still there, leading there, when the drive is back.
TEST(StartUp, AStandardSetLinkThatLeadsNowhereIsToldWhereItLeadsAndLeftAlone) {
  GameHarness h(std::vector<Board>{}, false);
  const std::string target = h.File("unmounted/sets/standard.set");
  std::filesystem::create_symlink(target, h.File("standard.set"));
  h.Start();
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, "Cannot find the board set " + h.File("standard.set") +
                                            ": it is a link to " + target +
                                            ", where there is no file.");
  EXPECT_FALSE(h.game->game().loaded.SetLoaded);
  h.Close();
  EXPECT_TRUE(std::filesystem::is_symlink(h.File("standard.set")));
  EXPECT_EQ(std::filesystem::read_symlink(h.File("standard.set")), target);
  EXPECT_FALSE(std::filesystem::exists(h.File("unmounted")));
}

TEST(Shutdown, QuitDuringAGameOffersTheSaveOnceAndWritesSetAndScores) {
  for (bool fromFrame : {false, true}) {
    GameHarness h;
    std::filesystem::remove(h.File("standard.set"));
    // Not yet in the file, as after a write that failed: the next write-back takes it there.
    SceneOf(*h.game).loaded.SetUnwritten = true;
    h.game->OnCommand(CommandId::NewGame);
    h.Tick(40);
    h.dialogs.answers.push_back(Answer::Cancel);
    if (fromFrame)
      h.Close();  // the window's own close behaves like Quit
    else
      h.game->OnCommand(CommandId::Quit);
    EXPECT_TRUE(h.host.closed);
    EXPECT_EQ(std::count(h.dialogs.log.begin(), h.dialogs.log.end(), "message:Save this Game?"), 1)
        << "from frame " << fromFrame;
    EXPECT_EQ(ReadBytes(h.File("standard.set")).size(), 3u * 1924u);
    EXPECT_EQ(ReadBytes(h.File("topScore.scr")).size(), kScoreTableSize);
    // The set goes back to its file without the snake or apples of the stopped game.
    auto set = ReadBytes(h.File("standard.set"));
    for (std::size_t i = 2; i < 1924; i += 2) EXPECT_LE(set[i], 1) << "cell byte " << i;
  }
}

TEST(Shutdown, AFileThatCannotBeWrittenIsReportedAndTheOtherStillWritten) {
  GameHarness h;
  // A folder in the way of the score file: no one, not even root, can replace it by a file.
  std::filesystem::create_directories(h.File("topScore.scr") + "/keep");
  h.Close();
  EXPECT_TRUE(h.host.closed);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].text.find(h.File("topScore.scr")), std::string::npos)
      << h.dialogs.messages[0].text;
  EXPECT_TRUE(std::filesystem::is_directory(h.File("topScore.scr") + "/keep"));
  EXPECT_EQ(ReadBytes(h.File("standard.set")).size(), 3u * 1924u);
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(h.home.path())) ++entries;
  EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace wyrm::test
