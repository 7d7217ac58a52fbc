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
    loaded.CurrentBoard = loaded.StartBoard = loaded.ShownBoard = loaded.Boards.At(0);
    round.InGame = true;
  }
  void GameOver() override { ++gamesOver; }
  void BeginBoard() override { ++boardsBegun; }
  int gamesOver = 0;
  int boardsBegun = 0;
};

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
    RemoveApple(heard, game.field.Apples->X, game.field.Apples->Y, CellCode::Empty,
                game.field.Apples, game.field.PlayGrid);
  }
  game.field.ApplesOnBoard = 0;
  game.field.PlayGrid[15][29] = CellCode::Apple;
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
  game.field.PlayGrid[15][29] = CellCode::Wall;
  game.MoveSnake();
  EXPECT_EQ(game.round.Lives, 1);
  EXPECT_TRUE(game.field.Ending);
  EXPECT_EQ(game.field.Apples, nullptr);

  for (int i = 0; i < 10 && game.boardsBegun == 0; ++i) game.EndingStep();
  EXPECT_EQ(game.boardsBegun, 1);
  EXPECT_EQ(game.gamesOver, 0);
  EXPECT_EQ(game.field.Head, nullptr);
  // The wall the head went into is shown again, and the exit stays shut.
  EXPECT_EQ(game.field.PlayGrid[15][29], CellCode::Wall);
  EXPECT_NE(std::find(heard.log.begin(), heard.log.end(), "cell 15,29=1"), heard.log.end());
  EXPECT_EQ(heard.log.back(), "cell 15,0=1");
}

}  // namespace
}  // namespace wyrm::test
