// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/SpokenState.h"

// The panel's state in words, as the game view gives it to a screen reader, and the moments
// it is said.
namespace wyrm::test {
namespace {

// The baseline each table case starts from: a running game where every field that is spoken has
// its own value, so a number put in the wrong place shows up in the text. The expected strings
// below spell these values out, so changing one here means changing them too.
SpokenState InPlay() {
  SpokenState s;
  s.setName = "standard";
  s.setLoaded = true;
  s.boardShown = true;
  s.boardNumber = 3;
  s.boardCount = 24;
  s.level = 5;
  s.score = 120;
  s.topScore = 45000;
  s.time = 37;
  s.applesToEat = 7;
  s.lives = 3;
  s.play = PlayState::Running;
  return s;
}

// Each row changes one baseline state and gives the whole sentence expected, so order, commas and
// left-out parts are checked along with the numbers.
TEST(SpokenState, TheWordsSayWhatThePanelShowsAndWhereTheGameStands) {
  struct Case {
    const char* what;
    std::function<void(SpokenState&)> change;
    const char* said;
  };
  const Case cases[] = {
      {"running", [](SpokenState&) {},
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, 7 apples to eat, "
       "3 lives"},
      {"paused", [](SpokenState& s) { s.play = PlayState::Paused; },
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, 7 apples to eat, "
       "3 lives, paused"},
      {"one apple, the last life",
       [](SpokenState& s) {
         // One of each checks the singular forms, "1 apple" and "1 life".
         s.applesToEat = 1;
         s.lives = 1;
       },
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, 1 apple to eat, "
       "1 life"},
      {"exit open", [](SpokenState& s) { s.applesToEat = 0; },
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, exit open, 3 lives"},
      // Out of a game the apples and lives on the panel are the last game's: not said.
      {"game over",
       [](SpokenState& s) {
         s.play = PlayState::Over;
         s.lives = 0;
       },
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, game over"},
      {"not playing", [](SpokenState& s) { s.play = PlayState::NotPlaying; },
       "standard, board 3 of 24, level 5, score 120, top score 45000, time 37, not playing"},
      {"a set with no boards",
       [](SpokenState& s) {
         s.play = PlayState::NotPlaying;
         // boardNumber stays 3 here, yet the text must say "no boards" and not "board 3 of 0".
         s.boardShown = false;
         s.boardCount = 0;
       },
       "standard, no boards, level 5, score 120, top score 45000, time 37, not playing"},
      {"no set", [](SpokenState& s) { s.setLoaded = false; }, "no board set"},
  };
  for (const Case& c : cases) {
    // A fresh state for each row keeps one row's change from leaking into the next.
    SpokenState s = InPlay();
    c.change(s);
    EXPECT_EQ(SpokenText(s), c.said) << c.what;
  }
}

// WorthSaying takes the earlier state and then the later one. A row marked false may still alter
// the words: a second turns "time 37" into "time 38", but that alone is no reason to speak.
// boardsBegun is the reverse case, a reason to speak even when no other field differs.
TEST(SpokenState, TheTimeAndTheScoresRunningOnAreNotWorthSayingAndEverythingElseIs) {
  struct Case {
    const char* what;
    std::function<void(SpokenState&)> change;
    bool worth;
  };
  const Case cases[] = {
      {"a second", [](SpokenState& s) { ++s.time; }, false},
      {"points", [](SpokenState& s) { s.score += 3, s.topScore += 3; }, false},
      {"an apple", [](SpokenState& s) { --s.applesToEat; }, true},
      {"a life", [](SpokenState& s) { --s.lives; }, true},
      {"a pause", [](SpokenState& s) { s.play = PlayState::Paused; }, true},
      {"the next board", [](SpokenState& s) { ++s.boardNumber; }, true},
      {"a level", [](SpokenState& s) { ++s.level; }, true},
      {"a board begun again", [](SpokenState& s) { ++s.boardsBegun; }, true},
      {"another set", [](SpokenState& s) { s.setName = "mine"; }, true},
  };
  for (const Case& c : cases) {
    SpokenState after = InPlay();
    c.change(after);
    EXPECT_EQ(WorthSaying(InPlay(), after), c.worth) << c.what;
  }
}

// Looks for part in the descriptions from index from onwards. Passing the size noted earlier
// limits the search to what was said since; if nothing was, the range is empty and the answer is
// false.
bool AnySays(const std::vector<std::string>& said, std::size_t from, const std::string& part) {
  return std::any_of(said.begin() + static_cast<std::ptrdiff_t>(from), said.end(),
                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

TEST(SpokenGame, TheViewHearsTheStartAPauseACrashAndTheReplayButNotTheTicksBetween) {
  GameHarness h;
  GameWindow& g = *h.game;
  // A reference, not a copy, so back() and size() below follow the descriptions as they are added.
  const std::vector<std::string>& said = h.host.viewDescriptions;
  ASSERT_FALSE(said.empty()) << "nothing said at start";
  EXPECT_EQ(said.back(),
            "standard, board 1 of 3, level 7, score 0, top score 45000, time 0, "
            "not playing");

  g.OnCommand(CommandId::NewGame);
  EXPECT_EQ(said.back(),
            "standard, board 1 of 3, level 7, score 0, top score 45000, time 0, "
            "10 apples to eat, 3 lives");
  // The clock must have moved for the unchanged count to prove anything, and no apple may be
  // eaten, since that would rightly be said. ApplesLeft is 9 while the words say 10 apples: the
  // spoken count is one more than the field's.
  std::size_t before = said.size();
  h.Tick(50);  // the countdown, a few moves and two seconds
  ASSERT_EQ(g.game().round.GameTime, 2);
  ASSERT_EQ(g.game().field.ApplesLeft, 9) << "an apple in the way spoils the test";
  EXPECT_EQ(said.size(), before) << said.back();

  g.OnKeyDown(Key::Up, false);
  EXPECT_EQ(said.back(),
            "standard, board 1 of 3, level 7, score 0, top score 45000, time 2, "
            "10 apples to eat, 3 lives, paused");
  g.OnKeyDown(Key::Down, false);
  EXPECT_EQ(said.back(),
            "standard, board 1 of 3, level 7, score 0, top score 45000, time 2, "
            "10 apples to eat, 3 lives");

  // Left into the wall: the life is said as it is lost, and the board again as it begins.
  g.OnKeyDown(Key::Left, false);
  // Counted after the key, so that only what the crash brings is searched.
  before = said.size();
  ASSERT_TRUE(h.TickUntil([&] { return g.game().field.Ending; }, 200));
  h.Tick();
  EXPECT_TRUE(AnySays(said, before, "10 apples to eat, 2 lives")) << said.back();
  // Counted again once the lost life has been said, so the one description added after this is the
  // new board's.
  before = said.size();
  ASSERT_TRUE(h.TickUntil([&] { return !g.game().field.Ending; }, 200));
  EXPECT_EQ(said.size(), before + 1) << "the board begun again is said once";
}

TEST(SpokenGame, TheLastLifeLostSaysGameOverBeforeAnythingIsAsked) {
  GameHarness h;
  GameWindow& g = *h.game;
  g.OnCommand(CommandId::NewGame);
  // With no lives in reserve, the next crash ends the game.
  SceneOf(g).round.Lives = 0;
  SceneOf(g).round.Score = 50000;  // a score for the table: the name is asked
  std::string whenAsked;
  // Runs while a dialog is up and keeps the description current at the first one, so later dialogs
  // can't overwrite it.
  h.dialogs.whileModal = [&] {
    if (whenAsked.empty()) whenAsked = h.host.viewDescriptions.back();
  };
  h.dialogs.inputAnswers.push_back("Ann");
  ASSERT_TRUE(h.TickUntil([&] { return !g.game().field.Intro; }, 200));
  g.OnKeyDown(Key::Left, false);
  ASSERT_TRUE(h.TickUntil([&] { return !g.game().round.InGame; }, 400));
  // ", game over" is 11 characters long. Had no dialog come up, whenAsked would be empty and
  // substr would throw, failing the test.
  EXPECT_EQ(whenAsked.substr(whenAsked.size() - 11), ", game over") << whenAsked;
  EXPECT_EQ(h.host.viewDescriptions.back().find("lives"), std::string::npos);
}

}  // namespace
}  // namespace wyrm::test
