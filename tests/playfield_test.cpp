// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Playfield.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"

namespace wyrm::test {
namespace {

// A game window at 640 x 480 on an open field, with no game running: the playfield
// operations are driven one by one.
class Playfield : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadBoards(h, GameHarness::DefaultBoards());
    SceneOf(g()).field.PlayGrid =
        SceneOf(g()).loaded.CurrentBoard->Grid;  // as a board's start takes it
  }
  GameWindow& g() { return *h.game; }
  BoardGrid& grid() { return SceneOf(g()).field.PlayGrid; }
  FakeSurface& screen() { return h.host.surface; }

  GameHarness h;
};

TEST_F(Playfield, FirstMoveLinksTheTwoSegmentsBothWaysAndShrinkingLinksTheLastToItself) {
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  SceneOf(g()).field.Direction = Up;
  SceneOf(g()).round.GameTime = 8;
  SceneOf(g()).AddHead();

  SnakeSegment* head = g().game().field.Head;
  ASSERT_EQ(g().game().field.Segments.size(), 2u);
  SnakeSegment* first = g().game().field.Segments.back().get();
  EXPECT_EQ((Point{head->X, head->Y}), (Point{15, 29}));
  EXPECT_EQ(head->Ahead, first);
  EXPECT_EQ(head->Behind, first);
  EXPECT_EQ(first->Ahead, head);
  EXPECT_EQ(first->Behind, head);
  EXPECT_EQ(grid()[15][30], Body);
  EXPECT_EQ(grid()[15][29], Empty) << "the head's own cell is never marked";
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {16, 0}, CellAt(15, 29)));

  SceneOf(g()).DropTail();
  ASSERT_EQ(g().game().field.Segments.size(), 1u);
  EXPECT_EQ(g().game().field.Head, head);
  EXPECT_EQ(head->Ahead, head);
  EXPECT_EQ(head->Behind, head);
  EXPECT_EQ(grid()[15][29], Tail);
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {16, 0}, CellAt(15, 29)));
  EXPECT_EQ(grid()[15][30], Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));

  SceneOf(g()).DropTail();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_TRUE(g().game().field.Segments.empty());
  EXPECT_EQ(grid()[15][29], Empty);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 29), kWhite));
  EXPECT_EQ(grid(), OpenField());
}

TEST_F(Playfield, RemovingAFreshSnakeLeavesTheEntranceBlackAndWall) {
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, CellAt(15, 30)));
  EXPECT_EQ(g().game().field.Head->Ahead, nullptr);
  EXPECT_EQ(g().game().field.Head->Behind, nullptr);

  SceneOf(g()).DropTail();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_TRUE(g().game().field.Segments.empty());
  EXPECT_EQ(grid()[15][30], Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
}

TEST_F(Playfield, FollowingTheTailIntoTheCellItLeavesIsNotACrash) {
  // Up three, right, down: then drop the stem so four segments form a square, the tail at
  // (15, 28) just left of the head at (16, 28).
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  for (Direction d : {Up, Up, Up, Right, Down}) {
    SceneOf(g()).field.Direction = d;
    SceneOf(g()).AddHead();
  }
  SceneOf(g()).DropTail();
  SceneOf(g()).DropTail();
  ASSERT_EQ(g().game().field.Segments.size(), 4u);
  ASSERT_EQ(grid()[15][28], Tail);

  SceneOf(g()).round.InGame = true;
  SceneOf(g()).field.Growth = 0;
  SceneOf(g()).field.Direction = Left;
  SceneOf(g()).MoveSnake();
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 28}));
  EXPECT_EQ(g().game().field.HeadCell, Empty);
  EXPECT_FALSE(g().game().field.Ending);
  EXPECT_EQ(g().game().round.Lives, 2);
  EXPECT_EQ(g().game().field.Segments.size(), 4u);
  EXPECT_EQ(grid()[15][27], Tail);
  EXPECT_TRUE(GameInvariantsHold(g()));
}

TEST_F(Playfield, TheBendAtTheOldHeadShowsTheBodySpriteOfTheTurn) {
  struct Case {
    Direction from, to;
    Point sprite;
  };
  const Case cases[] = {
      {Up, Up, {0, 0}},     {Left, Left, {0, 48}},   {Up, Right, {32, 16}},
      {Up, Left, {16, 48}}, {Right, Down, {32, 32}}, {Down, Right, {16, 16}},
      {Left, Up, {32, 0}},  {Up, Down, {32, 32}},  // a reversal bends like a right turn
  };
  for (const Case& c : cases) {
    PutHead(g(), 10, 10, c.from);
    SceneOf(g()).field.Direction = c.to;
    SceneOf(g()).AddHead();
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Body, c.sprite, CellAt(10, 10)))
        << "from " << c.from << " to " << c.to;
    while (g().game().field.Head) SceneOf(g()).DropTail();
  }
}

TEST_F(Playfield, TheHeadFrameFollowsTheParityOfTheGameTime) {
  const struct {
    std::int32_t time;
    int column;
  } cases[] = {{7, 0}, {8, 16}, {0, 16}, {1, 0}};
  for (auto c : cases) {
    PutHead(g(), 10, 10, Right);
    SceneOf(g()).round.GameTime = c.time;
    SceneOf(g()).field.Direction = Right;
    SceneOf(g()).AddHead();
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {c.column, 16}, CellAt(11, 10)))
        << "at time " << c.time;
    while (g().game().field.Head) SceneOf(g()).DropTail();
  }
}

// Hears which cells the rules say changed, and nothing else.
struct CellsHeard : PlayView {
  std::map<std::pair<int, int>, std::int16_t> cells;
  void CellChanged(int x, int y, std::int16_t code) override { cells[{x, y}] = code; }
  void SnakeBorn(int, int) override {}
  void HeadMoved(const SnakeSegment&, const SnakeSegment&, std::int32_t) override {}
  void TailMoved(const SnakeSegment&, std::int32_t) override {}
  void AppleIconChanged(int, bool) override {}
  void TimerBarFull() override {}
  void TimerBarShrunk() override {}
  void ShowTopScore() override {}
  void ShowScore() override {}
  void ShowTime() override {}
  void AppleEaten() override {}
};

TEST(RemoveApple, TakesTheNewerOfTwoApplesOnOneCellAndBlanksIt) {
  CellsHeard view;
  BoardGrid grid = OpenField();
  std::unique_ptr<AppleNode> apples;
  // Two nodes on (5, 5) and one on (6, 6), newest first.
  for (Point p : {Point{5, 5}, Point{6, 6}, Point{5, 5}}) {
    auto node = std::make_unique<AppleNode>();
    node->X = static_cast<std::int16_t>(p.x);
    node->Y = static_cast<std::int16_t>(p.y);
    node->Next = std::move(apples);
    apples = std::move(node);
    grid[p.x][p.y] = Apple;
  }
  AppleNode* older = apples->Next->Next.get();

  EXPECT_TRUE(RemoveApple(view, 5, 5, Empty, apples, grid));
  EXPECT_EQ(grid[5][5], Empty);
  EXPECT_EQ(view.cells, (std::map<std::pair<int, int>, std::int16_t>{{{5, 5}, Empty}}));
  ASSERT_NE(apples, nullptr);
  EXPECT_EQ((Point{apples->X, apples->Y}), (Point{6, 6}));
  EXPECT_EQ(apples->Next.get(), older);
  EXPECT_EQ(apples->Next->Next, nullptr);
}

TEST(RemoveApple, AtACellWithNoNodeStillClearsItAndLeavesTheListAlone) {
  for (std::int16_t code : {Empty, Apple}) {
    CellsHeard view;
    BoardGrid grid = OpenField();
    grid[7][7] = Apple;
    auto apples = std::make_unique<AppleNode>();
    apples->X = 3;
    apples->Y = 3;

    EXPECT_FALSE(RemoveApple(view, 7, 7, code, apples, grid));
    EXPECT_EQ(grid[7][7], Empty);
    ASSERT_NE(apples, nullptr);
    EXPECT_EQ(apples->Next, nullptr);
    // The eating move passes Apple: the head just drawn there must stay.
    EXPECT_EQ(view.cells.count({7, 7}), code == Apple ? 0u : 1u) << code;
  }
}

TEST(PlaceApple, FindsTheLastFreeCellOrPlacesNothingAndNeverTheHeadsCell) {
  struct Case {
    const char* what;
    std::vector<Point> empty;  // every other cell is Wall
    Point head;
    std::optional<Point> placed;
  };
  const Case cases[] = {
      {"a full board", {}, {15, 30}, std::nullopt},
      {"only the last column and row free", {{30, 4}, {4, 30}, {30, 30}}, {15, 30}, std::nullopt},
      {"only the head's cell free", {{8, 9}}, {8, 9}, std::nullopt},
      {"one cell free", {{29, 29}}, {15, 30}, Point{29, 29}},
      {"the head's cell and one other free", {{3, 4}, {20, 7}}, {3, 4}, Point{20, 7}},
  };
  for (const Case& c : cases) {
    for (int hundredths = 0; hundredths < 20; ++hundredths) {
      BoardGrid grid;
      for (auto& column : grid) column.fill(Wall);
      for (Point p : c.empty) grid[p.x][p.y] = Empty;
      const BoardGrid before = grid;
      SnakeSegment head;
      head.X = static_cast<std::int16_t>(c.head.x);
      head.Y = static_cast<std::int16_t>(c.head.y);
      std::unique_ptr<AppleNode> apples;
      std::int16_t count = 3;

      bool placed = PlaceApple(apples, count, grid, &head, {12, 34, 56, hundredths});
      ASSERT_EQ(placed, c.placed.has_value()) << c.what;
      if (!placed) {
        EXPECT_EQ(apples, nullptr) << c.what;
        EXPECT_EQ(count, 3) << c.what;
        EXPECT_EQ(grid, before) << c.what;
        continue;
      }
      ASSERT_NE(apples, nullptr);
      EXPECT_EQ((Point{apples->X, apples->Y}), *c.placed) << c.what;
      EXPECT_EQ(grid[c.placed->x][c.placed->y], Apple) << c.what;
      EXPECT_EQ(count, 4) << c.what;
    }
  }
}

TEST(PlaceApple, SpreadsOverTheOpenFieldAndPutsNewApplesInFront) {
  BoardGrid grid = OpenField();
  std::unique_ptr<AppleNode> apples;
  std::int16_t count = 0;
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < 40; ++i) {
    AppleNode* previous = apples.get();
    ASSERT_TRUE(PlaceApple(apples, count, grid, nullptr, {9, 0, i / 10, i % 10 * 7}));
    EXPECT_EQ(apples->Next.get(), previous);
    EXPECT_EQ(grid[apples->X][apples->Y], Apple);
    cells.insert({apples->X, apples->Y});
  }
  EXPECT_EQ(count, 40);
  EXPECT_EQ(cells.size(), 40u) << "an apple went on a cell that was not Empty";
}

}  // namespace
}  // namespace wyrm::test
