// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ReplayFile.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

// The last game is kept whole as last.wyrmreplay in the play folder at every end of a game, and
// Save Replay... keeps it under a name of the player's.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Ends games in different ways and compares the replay bytes on disk with the encoding of the
// record the window holds in memory. The helpers play a game, stop it, encode its record and pick
// out the error messages; the tests combine them with queued dialog answers, two windows over one
// folder, and writes made to fail. Answers must be queued before the command or tick that asks for
// them.
constexpr char kLastGame[] = "last.wyrmreplay";

// 120 ticks go well past the countdown, so there is real play to record. A failed ASSERT here
// leaves only this helper; the calling test runs on.
void PlayAWhile(GameHarness& h) {
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(120);
  ASSERT_TRUE(h.game->game().round.InGame);
}

void StopWithoutSaving(GameHarness& h) {
  h.dialogs.answers.push_back(Answer::Cancel);
  h.game->OnCommand(CommandId::StopGame);
}

// With no last game this records a failure and returns empty bytes instead of dereferencing null.
// It uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
Bytes ImageOfLastGame(const GameHarness& h) {
  const GameRecord* last = h.game->lastGame();
  EXPECT_NE(last, nullptr);
  return last ? EncodeReplay(*last) : Bytes{};
}

// Picks errors by their caption, so questions such as the one about saving are not counted.
std::vector<std::string> ErrorTexts(const FakeDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const auto& m : dialogs.messages)
    if (m.caption == "WyrmPath Error Message") texts.push_back(m.text);
  return texts;
}

TEST(LastGameFile, EveryEndOfAGameWritesItWholeAsTheEndLeftIt) {
  struct Case {
    const char* end;
    std::function<void(GameHarness&)> steps;
    GameRecord::Ending ending;
  };
  const Case cases[] = {
      {"game over",
       [](GameHarness& h) {
         // With no lives left the next crash ends the game. The empty input answer cancels the
         // name question, should the score earn one.
         SceneOf(*h.game).round.Lives = 0;
         h.dialogs.inputAnswers = {std::nullopt};
         ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().round.InGame; }));
       },
       GameRecord::Ending::Lost},
      {"Stop Game", StopWithoutSaving, GameRecord::Ending::Stopped},
      {"New Game during a game",
       [](GameHarness& h) {
         // Answers for the game being ended. The new one is already running when the checks are
         // made, so lastGame must still mean the old one.
         h.dialogs.answers.push_back(Answer::Cancel);
         h.game->OnCommand(CommandId::NewGame);
         EXPECT_TRUE(h.game->game().round.InGame);
       },
       GameRecord::Ending::Stopped},
      {"Quit",
       [](GameHarness& h) {
         h.dialogs.answers.push_back(Answer::Cancel);
         h.game->OnCommand(CommandId::Quit);
         EXPECT_TRUE(h.host.closed);
       },
       GameRecord::Ending::Stopped},
      {"the close box",
       [](GameHarness& h) {
         h.dialogs.answers.push_back(Answer::Cancel);
         h.Close();
         EXPECT_TRUE(h.host.closed);
       },
       GameRecord::Ending::Stopped},
      // A signal or the session's end: the window goes without asking the game first.
      {"an end from outside",
       [](GameHarness& h) {
         h.dialogs.answers.push_back(Answer::Cancel);
         h.host.EndUnasked();
         EXPECT_EQ(h.host.allWritten, true);
       },
       GameRecord::Ending::Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    GameHarness h;
    PlayAWhile(h);
    // A game in progress is not yet a last game; the record appears only when it ends.
    EXPECT_EQ(h.game->lastGame(), nullptr);
    // A copy, not a reference: New Game resets the round, and the outcome is to be compared with
    // the game that ended.
    const Round before = h.game->game().round;
    c.steps(h);

    ASSERT_TRUE(fs::exists(h.File(kLastGame)));
    const Bytes file = ReadBytes(h.File(kLastGame));
    EXPECT_EQ(file, ImageOfLastGame(h));
    DecodedReplay read = DecodeReplay(file);
    ASSERT_TRUE(read.record.has_value()) << read.problem;
    const GameRecord::Outcome& outcome = read.record->outcome;
    EXPECT_EQ(outcome.ending, c.ending);
    EXPECT_EQ(outcome.level, before.Level);
    // At least, not equal, because the game-over case plays on until the crash. The stopped cases
    // add no tick, so the block below asks for exact values.
    EXPECT_GE(outcome.gameTime, before.GameTime);
    EXPECT_GT(read.record->ticks, 100);
    if (c.ending == GameRecord::Ending::Stopped) {
      EXPECT_EQ(outcome.score, before.Score);
      EXPECT_EQ(outcome.gameTime, before.GameTime);
    }
    // The front() call is reached only when the expectation fails, and then the list has at least
    // one text.
    EXPECT_TRUE(ErrorTexts(h.dialogs).empty()) << ErrorTexts(h.dialogs).front();
  }
}

TEST(LastGameFile, AStopWithNoGameWritesNothing) {
  GameHarness h;
  h.game->OnCommand(CommandId::StopGame);
  h.Close();
  EXPECT_FALSE(fs::exists(h.File(kLastGame)));
  EXPECT_EQ(h.game->lastGame(), nullptr);
}

// A folder where the file would go: every write fails. Each game's end says so once, naming
// the file, and play goes on: the next game runs, a lost one still asks for the name.
TEST(LastGameFile, AFailedWriteIsToldOnceAGameAndPlayGoesOn) {
  GameHarness h;
  fs::create_directory(h.File(kLastGame));
  PlayAWhile(h);
  h.dialogs.answers.push_back(Answer::Cancel);
  h.game->OnCommand(CommandId::NewGame);
  ASSERT_EQ(ErrorTexts(h.dialogs).size(), 1u);
  // Only the start of the message with the full path is compared; the reason that follows it is
  // left open.
  EXPECT_NE(ErrorTexts(h.dialogs)[0].find("Cannot save the replay to " + h.File(kLastGame)),
            std::string::npos)
      << ErrorTexts(h.dialogs)[0];
  h.Tick(60);
  EXPECT_TRUE(h.game->game().round.InGame && h.host.TimerRunning()) << "the game does not go on";

  // A table that any score enters.
  ScoreTable table = h.game->scores().Table();
  // At -1 every entry loses even to a score of 0, so the lost game must rank first and its name
  // must turn up in entry 0.
  for (ScoreRecord& entry : table) entry.Score = -1;
  GiveScoreTable(*h.game, table);
  SceneOf(*h.game).round.Lives = 0;
  h.dialogs.inputAnswers = {"Zed"};
  ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().round.InGame; }));
  // One error for the game New Game ended and one for the lost game. No game is running at the
  // close below, so the count must stay at 2.
  EXPECT_EQ(ErrorTexts(h.dialogs).size(), 2u);
  EXPECT_EQ(FieldText(h.game->scores().Table()[0].Name), "Zed") << "the lost game's score";
  // The game is still kept in memory for Save Replay.
  EXPECT_TRUE(h.host.IsCommandEnabled(CommandId::SaveReplay));
  h.Close();
  EXPECT_EQ(ErrorTexts(h.dialogs).size(), 2u) << "the close writes no game again";
}

// Two copies of the game over one folder: the file holds the game that ended last, whichever
// copy played it.
TEST(LastGameFile, WithTwoCopiesInOneFolderTheFileHoldsTheGameThatEndedLast) {
  // Both orders are tried, so the result cannot come from which window was built first.
  for (bool firstEndsLast : {true, false}) {
    SCOPED_TRACE(firstEndsLast ? "the first copy's game ends last" : "the second's ends last");
    GameHarness first;
    GameHarness second(GameHarness::SharedFolder(first.folder), true);
    PlayAWhile(first);
    PlayAWhile(second);
    // 160 ticks against 120 make the two records differ. Otherwise the file would match either
    // game and the final check would prove nothing.
    second.Tick(40);  // a game of another length
    StopWithoutSaving(firstEndsLast ? second : first);
    StopWithoutSaving(firstEndsLast ? first : second);
    const GameHarness& last = firstEndsLast ? first : second;
    const GameHarness& other = firstEndsLast ? second : first;
    EXPECT_NE(ImageOfLastGame(last), ImageOfLastGame(other));
    EXPECT_EQ(ReadBytes(first.File(kLastGame)), ImageOfLastGame(last));
  }
}

TEST(SaveReplay, TheLastGameIsWrittenUnderTheNameGivenAndAnotherFileIsReplacedOnlyIfAgreed) {
  struct Case {
    const char* what;
    std::optional<std::string> chosen;  // in the play folder; nothing: the dialog cancelled
    std::optional<Answer> replace;      // the answer to "Replace it?", where it is asked
    std::string written;                // the file that gets the replay, if one does
    bool refused = false;               // told it is no replay's name
  };
  const Case cases[] = {
      {"a name typed without the extension", "mine", std::nullopt, "mine.wyrmreplay"},
      {"a name with a dot of its own", "my.game", std::nullopt, "my.game.wyrmreplay"},
      {"a replay there, replaced", "old.wyrmreplay", Answer::Ok, "old.wyrmreplay"},
      {"a replay there, kept", "old.wyrmreplay", Answer::Cancel, ""},
      {"the dialog cancelled", std::nullopt, std::nullopt, ""},
      {"the board set's own file", "standard.set", std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness h;
    // Known filler bytes, so a look at the content tells whether the file was kept or replaced.
    WriteBytes(h.File("old.wyrmreplay"), Bytes(40, 0x5A));
    PlayAWhile(h);
    StopWithoutSaving(h);
    // The stop left its own question behind; without this it would be messages[0] in the checks
    // below.
    h.dialogs.messages.clear();
    // Listed after the stop, so last.wyrmreplay is already in it and only what Save Replay adds
    // can differ.
    const std::vector<std::string> before = FolderEntries(h.folder);
    const Bytes set = ReadBytes(h.File("standard.set"));

    h.dialogs.fileAnswers = {c.chosen ? std::optional(h.File(*c.chosen)) : std::nullopt};
    if (c.replace) h.dialogs.answers.push_back(*c.replace);
    h.game->OnCommand(CommandId::SaveReplay);

    EXPECT_EQ(h.dialogs.filePatterns, std::vector<std::string>{"*.wyrmreplay"});
    // The buttons tell the replace question from an error message, which may also come first, as
    // it does when the name is refused.
    const bool asked = !h.dialogs.messages.empty() &&
                       h.dialogs.messages[0].buttons == MessageButtons::LosingOkCancel;
    EXPECT_EQ(asked, c.replace.has_value());
    if (asked) {
      EXPECT_EQ(h.dialogs.messages[0].text,
                "The replay " + h.File("old.wyrmreplay") + " exists already. Replace it?");
    }
    EXPECT_EQ(ErrorTexts(h.dialogs).size(), c.refused ? 1u : 0u);
    EXPECT_EQ(ReadBytes(h.File("standard.set")), set);
    // Both sides must agree: the old bytes survive exactly when this file is not the one written.
    // For a replaced replay both sides are false.
    EXPECT_EQ(ReadBytes(h.File("old.wyrmreplay")) == Bytes(40, 0x5A),
              c.written != "old.wyrmreplay");
    std::vector<std::string> expected = before;
    if (!c.written.empty() && !fs::exists(h.File(c.written)))
      ADD_FAILURE() << c.written << " was not written";
    if (!c.written.empty()) {
      EXPECT_EQ(ReadBytes(h.File(c.written)), ImageOfLastGame(h));
      // A new name adds one entry, while replacing old.wyrmreplay adds none, since it is in the
      // listing already.
      if (std::find(expected.begin(), expected.end(), c.written) == expected.end())
        expected.push_back(c.written);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(h.folder), expected);
  }
}

TEST(SaveReplay, AFailedWriteIsToldAndLeavesNoFile) {
  // Declared before the harness, which is given its address, so that it is destroyed after it.
  FaultyFileOps ops;
  GameHarness h(GameHarness::DefaultBoards(), true, &ops);
  PlayAWhile(h);
  StopWithoutSaving(h);
  h.dialogs.messages.clear();
  // Set only now, after the game's own end has been written, and for the full name: the player's
  // "kept" gets its extension before the file is opened.
  ops.FailOpenOf("kept.wyrmreplay");
  h.dialogs.fileAnswers = {h.File("kept")};
  h.game->OnCommand(CommandId::SaveReplay);
  // Shows that the planned fault was really met, so the error below is not due to something else.
  EXPECT_TRUE(ops.fired);
  ASSERT_EQ(ErrorTexts(h.dialogs).size(), 1u);
  EXPECT_EQ(ErrorTexts(h.dialogs)[0],
            "Cannot save the replay to " + h.File("kept.wyrmreplay") + ": permission denied");
  EXPECT_FALSE(fs::exists(h.File("kept.wyrmreplay")));
}

}  // namespace
}  // namespace wyrm::test
