// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Playfield.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

// The rules with no window and no screen: what they report is written down as it comes.
struct Heard : PlayView {
  std::vector<std::string> log;
  void Say(std::string s) { log.push_back(std::move(s)); }
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  void CellChanged(int x, int y, CellCode code) override {
    Say("cell " + At(x, y) + "=" + std::to_string(CodeValue(code)));
  }
  void SnakeBorn(int x, int y) override { Say("born " + At(x, y)); }
  void HeadMoved(const SnakeSegment& head, const SnakeSegment& neck, std::int32_t) override {
    Say("head " + At(head.X, head.Y) + " from " + At(neck.X, neck.Y));
  }
  void TailMoved(const SnakeSegment& tail, std::int32_t) override {
    Say("tail " + At(tail.X, tail.Y));
  }
  void AppleIconChanged(int n, bool shown) override {
    Say("icon " + std::to_string(n) + (shown ? " on" : " off"));
  }
  void TimerBarFull() override { Say("bar full"); }
  void TimerBarShrunk() override { Say("bar step"); }
  void ShowTopScore() override { Say("top score"); }
  void ShowScore() override { Say("score"); }
  void ShowTime() override { Say("time"); }
  void AppleEaten() override { Say("beep"); }
};

struct BareGame : Game {
  BareGame(PlayView& view, Clock& clock) : Game(view, clock) {
    loaded.Boards.AddBoardToSet(std::make_unique<Board>(3, OpenField()));
    loaded.ShownBoard = loaded.CurrentBoard = loaded.StartBoard = loaded.Boards.At(0);
    round.InGame = true;
  }
};

// The board begun, the countdown over, and no apple anywhere: the snake's first move is next.
void BeginWithoutApples(BareGame& game, PlayView& view) {
  ASSERT_TRUE(game.ResetBoard());
  game.PlaceSnakeAndApple();
  game.field.Intro = false;
  while (game.field.Apples)
    RemoveApple(view, game.field.Apples->X, game.field.Apples->Y, CellCode::Empty, game.field);
  game.field.ApplesOnBoard = 0;
}

class Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.ResetBoard());
    game.PlaceSnakeAndApple();
    game.field.Intro = false;
    heard.log.clear();
  }
  Heard heard;
  FakeClock clock;
  BareGame game{heard, clock};
};

TEST_F(Rules, ABoardStartsWithTheSnakeInTheEntranceAndOneApple) {
  Heard fresh;
  BareGame g{fresh, clock};
  ASSERT_TRUE(g.ResetBoard());
  g.PlaceSnakeAndApple();
  ASSERT_EQ(fresh.log.size(), 2u);
  EXPECT_EQ(fresh.log[0], "born 15,30");
  ASSERT_NE(g.field.Apples, nullptr);
  EXPECT_EQ(fresh.log[1], "cell " + Heard::At(g.field.Apples->X, g.field.Apples->Y) + "=2");
  EXPECT_EQ(g.field.ApplesOnBoard, 1);
  EXPECT_TRUE(g.field.Intro);
}

TEST_F(Rules, EatingAnAppleNamesTheHeadTheBarTheScoreTheIconAndTheNextApple) {
  // The apple right above the head, the only one on the board.
  while (game.field.Apples) {
    RemoveApple(heard, game.field.Apples->X, game.field.Apples->Y, CellCode::Empty, game.field);
  }
  game.field.ApplesOnBoard = 0;
  game.field.Movers[15][29] = Mover::Apple;
  game.field.Apples = std::make_unique<AppleNode>();
  game.field.Apples->X = 15;
  game.field.Apples->Y = 29;
  game.field.ApplesOnBoard = 1;
  heard.log.clear();

  game.MoveSnake();

  ASSERT_GE(heard.log.size(), 7u);
  std::vector<std::string> first(heard.log.begin(), heard.log.begin() + 6);
  EXPECT_EQ(first, (std::vector<std::string>{"head 15,29 from 15,30", "bar full", "beep", "score",
                                             "top score", "icon 9 off"}));
  EXPECT_EQ(heard.log[6].rfind("cell ", 0), 0u) << "the next apple is shown";
  EXPECT_EQ(heard.log.size(), 7u) << "the snake grows: no tail moves";
  EXPECT_EQ(game.round.Score, 3 * 7);
  EXPECT_EQ(game.field.ApplesLeft, 8);
}

TEST_F(Rules, ACrashTakesTheApplesOffAndTheEndingEmptiesTheFieldThenBeginsTheBoardAgain) {
  game.field.Cells[15][29] = CellCode::Wall;
  game.MoveSnake();
  EXPECT_EQ(game.round.Lives, 1);
  EXPECT_TRUE(game.field.Ending);
  EXPECT_EQ(game.field.Apples, nullptr);

  std::vector<TickOutcome> outcomes;
  for (int i = 0; i < 10 && (outcomes.empty() || outcomes.back() == TickOutcome::Nothing); ++i)
    outcomes.push_back(game.EndingStep());
  // The snake goes in one step, the board ends in the next, and the game goes on.
  EXPECT_EQ(outcomes, (std::vector{TickOutcome::Nothing, TickOutcome::BoardOver}));
  EXPECT_EQ(game.field.Head, nullptr);
  // The wall the head went into is shown again, and the exit stays shut.
  EXPECT_EQ(game.field.CodeAt(15, 29), CellCode::Wall);
  EXPECT_NE(std::find(heard.log.begin(), heard.log.end(), "cell 15,29=1"), heard.log.end());
  EXPECT_EQ(heard.log.back(), "cell 15,0=1");
}

// What a move into each code does: the table says it, not the rules' own judge.
TEST_F(Rules, EachCodeAboveTheEntranceIsEnteredOrCrashedIntoAsTheTableSays) {
  struct Case {
    CellCode code;
    bool crash;
  };
  const Case cases[] = {
      {CellCode::Empty, false}, {CellCode::Wall, true}, {CellCode::Apple, false},
      {CellCode::Body, true},   {CellCode::Tail, true}, {CellCode::Exit, false},
      {CellCode{4}, false},     {CellCode{7}, false},   {CellCode{-1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(CodeValue(c.code)));
    Heard fresh;
    BareGame g{fresh, clock};
    BeginWithoutApples(g, fresh);
    g.field.Cells[15][29] = c.code;
    g.MoveSnake();
    EXPECT_EQ(g.field.Ending, c.crash);
    EXPECT_EQ(g.round.Lives, c.crash ? 1 : 2);
    EXPECT_EQ(g.field.ApplesLeft, 9) << "a code from the board is never an apple to eat";
  }
}

// Every tick's outcome until one is more than Nothing, and how many ticks that took.
struct Ending {
  TickOutcome outcome = TickOutcome::Nothing;
  int ticks = 0;
};
Ending TickUntilAnOutcome(Game& game) {
  Ending e;
  while (e.outcome == TickOutcome::Nothing && e.ticks < 2000) {
    e.outcome = game.GameTick();
    ++e.ticks;
  }
  return e;
}

// A board ends in one of three ways, and the tick that ends it says which; what follows is
// the window's to do, so the rules begin nothing themselves.
TEST(TickOutcomes, ACrashReplaysOrLosesTheGameAndTheExitGoesOnAndEachIsReturnedNotActedOn) {
  struct Case {
    const char* name;
    std::int16_t lives;
    bool exitOpen;
    TickOutcome outcome;
    std::int16_t livesAfter;
    std::int16_t boardAfter;
  };
  const Case cases[] = {
      {"a crash with a life in reserve", 1, false, TickOutcome::BoardOver, 0, 3},
      {"a crash with no life in reserve", 0, false, TickOutcome::GameLost, -1, 3},
      {"leaving by the open exit", 0, true, TickOutcome::BoardOver, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heard heard;
    FakeClock clock;
    BareGame game{heard, clock};
    game.loaded.Boards.AddBoardToSet(std::make_unique<Board>(5, OpenField()));
    game.bar.BarLength = 10000;  // the bar never runs out here
    game.round.Lives = c.lives;
    BeginWithoutApples(game, heard);
    if (c.exitOpen) {
      game.field.ApplesLeft = -1;
      game.OpenExit();
    }
    // Straight up from the entrance: into the closed exit's wall, or out by the open one.
    Ending e = TickUntilAnOutcome(game);
    EXPECT_EQ(e.outcome, c.outcome);
    EXPECT_LT(e.ticks, 2000);
    EXPECT_EQ(game.round.Lives, c.livesAfter);
    EXPECT_EQ(game.loaded.CurrentBoard->Number, c.boardAfter);
    EXPECT_EQ(game.field.Head, nullptr) << "no new snake before the window begins the board";
    EXPECT_FALSE(game.field.Intro);
    EXPECT_TRUE(game.round.InGame) << "the game is the window's to stop";
  }
}

TEST(ThePause, ChangesOnlyAGameInProgressAndAFreshRoundRuns) {
  Heard heard;
  FakeClock clock;
  BareGame game{heard, clock};
  struct Step {
    const char* name;
    void (*act)(Game&);
    bool running;
    bool paused;
  };
  const Step steps[] = {
      {"a game in progress runs", [](Game&) {}, true, false},
      {"Pause stands it still", [](Game& g) { g.Pause(); }, false, true},
      {"a second Pause keeps it so", [](Game& g) { g.Pause(); }, false, true},
      {"Continue runs it again", [](Game& g) { g.Continue(); }, true, false},
      {"a second Continue keeps it running", [](Game& g) { g.Continue(); }, true, false},
      {"a paused game that stops is neither",
       [](Game& g) {
         g.Pause();
         g.round.InGame = false;
       },
       false, false},
      {"outside a game Pause changes nothing", [](Game& g) { g.Pause(); }, false, false},
      {"a fresh round runs", [](Game& g) { g.round = Round{.InGame = true}; }, true, false},
  };
  for (const Step& s : steps) {
    s.act(game);
    EXPECT_EQ(game.IsRunning(), s.running) << s.name;
    EXPECT_EQ(game.IsPaused(), s.paused) << s.name;
  }
}

}  // namespace
}  // namespace wyrm::test
