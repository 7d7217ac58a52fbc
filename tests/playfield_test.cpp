// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Playfield.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/Replay.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Invariants.h"

namespace wyrm::test {
namespace {

// A game window at 640 x 480 on an open field, with no game running: the playfield
// operations are driven one by one.
class Playfield : public ::testing::Test {
 protected:
  // No game start runs here, so the fixture does by hand the one step the operations rely on: it
  // copies the current board's grid into field.Cells. With the board loaded but not copied, the
  // snake would not move over the open field that the checks compare with.
  void SetUp() override {
    LoadBoards(h, GameHarness::DefaultBoards());
    SceneOf(g()).field.Cells =
        SceneOf(g()).loaded.CurrentBoard->Grid;  // as a board's start takes it
  }
  GameWindow& g() { return *h.game; }
  // Returned by value: each call takes a fresh picture of the board with snake and apples laid
  // over it, so writing to the result changes nothing in the field.
  BoardGrid grid() { return g().game().field.Shown(); }
  FakeSurface& screen() { return h.host.surface; }

  GameHarness h;
};

TEST_F(Playfield, FirstMoveLinksTheTwoSegmentsBothWaysAndShrinkingLinksTheLastToItself) {
  // The new snake is a single segment on the entrance cell (15, 30). Up lowers y, so AddHead goes
  // to (15, 29); the even game time 8 picks the head frame at column 16.
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  SceneOf(g()).field.Direction = Direction::Up;
  SceneOf(g()).round.GameTime = 8;
  SceneOf(g()).AddHead();

  const SnakeSegment* head = g().game().field.Head;
  ASSERT_EQ(g().game().field.Segments.size(), 2u);
  // New heads go in at the front, so back() is the oldest segment, here the one on the entrance.
  // With two segments the links form a ring: each is both ahead of and behind the other.
  const SnakeSegment* first = g().game().field.Segments.back().get();
  EXPECT_EQ((Point{head->X, head->Y}), (Point{15, 29}));
  EXPECT_EQ(head->Ahead, first);
  EXPECT_EQ(head->Behind, first);
  EXPECT_EQ(first->Ahead, head);
  EXPECT_EQ(first->Behind, head);
  EXPECT_EQ(grid()[15][30], CellCode::Body);
  EXPECT_EQ(grid()[15][29], CellCode::Empty) << "the head's own cell is never marked";
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {16, 0}, CellAt(15, 29)));

  // The segment left is head and tail at once: it links to itself, and its cell, unmarked until
  // now, is marked and drawn as Tail. The entrance cell shows the board's own code again, Wall,
  // and is painted black rather than white.
  SceneOf(g()).DropTail();
  ASSERT_EQ(g().game().field.Segments.size(), 1u);
  EXPECT_EQ(g().game().field.Head, head);
  EXPECT_EQ(head->Ahead, head);
  EXPECT_EQ(head->Behind, head);
  EXPECT_EQ(grid()[15][29], CellCode::Tail);
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Tail, {16, 0}, CellAt(15, 29)));
  EXPECT_EQ(grid()[15][30], CellCode::Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));

  // Dropping the last segment must also clear Head, which would otherwise point at a freed node.
  // Its cell was open field, so it goes back to Empty and white, and the whole grid equals the
  // field before the snake came.
  SceneOf(g()).DropTail();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_TRUE(g().game().field.Segments.empty());
  EXPECT_EQ(grid()[15][29], CellCode::Empty);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 29), kWhite));
  EXPECT_EQ(grid(), OpenField());
}

// A snake that has never moved has null links, not the links to itself that shrinking leaves.
// DropTail has to remove a lone segment in either state.
TEST_F(Playfield, RemovingAFreshSnakeLeavesTheEntranceBlackAndWall) {
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {0, 0}, CellAt(15, 30)));
  EXPECT_EQ(g().game().field.Head->Ahead, nullptr);
  EXPECT_EQ(g().game().field.Head->Behind, nullptr);

  SceneOf(g()).DropTail();
  EXPECT_EQ(g().game().field.Head, nullptr);
  EXPECT_TRUE(g().game().field.Segments.empty());
  EXPECT_EQ(grid()[15][30], CellCode::Wall);
  EXPECT_TRUE(screen().IsFilled(CellAt(15, 30), kBlack));
}

TEST_F(Playfield, FollowingTheTailIntoTheCellItLeavesIsNotACrash) {
  // Up three, right, down: then drop the stem so four segments form a square, the tail at
  // (15, 28) just left of the head at (16, 28).
  NewSnake(SceneOf(g()).view(), SceneOf(g()).field.Segments, SceneOf(g()).field.Head);
  // From (15, 30) the head visits (15, 29), (15, 28), (15, 27), (16, 27) and (16, 28). That makes
  // six segments; the two drops below take the first two cells away.
  for (Direction d :
       {Direction::Up, Direction::Up, Direction::Up, Direction::Right, Direction::Down}) {
    SceneOf(g()).field.Direction = d;
    SceneOf(g()).AddHead();
  }
  SceneOf(g()).DropTail();
  SceneOf(g()).DropTail();
  ASSERT_EQ(g().game().field.Segments.size(), 4u);
  ASSERT_EQ(grid()[15][28], CellCode::Tail);

  SceneOf(g()).round.InGame = true;
  SceneOf(g()).field.Growth = 0;
  SceneOf(g()).field.Direction = Direction::Left;
  // Left from (16, 28) leads to (15, 28), still marked Tail at this moment. Growth is 0, so the
  // tail leaves in this same move, and it must do so before the head's cell is read: HeadCell then
  // is Empty. Read earlier it would be Tail, a code that stops the snake, and cost a life.
  SceneOf(g()).MoveSnake();
  EXPECT_EQ((Point{g().game().field.HeadX, g().game().field.HeadY}), (Point{15, 28}));
  EXPECT_EQ(g().game().field.HeadCell, CellCode::Empty);
  EXPECT_FALSE(g().game().field.Ending);
  EXPECT_EQ(g().game().round.Lives, 2);
  EXPECT_EQ(g().game().field.Segments.size(), 4u);
  EXPECT_EQ(grid()[15][27], CellCode::Tail);
  EXPECT_TRUE(GameInvariantsHold(g()));
}

TEST_F(Playfield, TheBendAtTheOldHeadShowsTheBodySpriteOfTheTurn) {
  struct Case {
    Direction from, to;
    Point sprite;
  };
  // Sprites are pixel offsets in the sheet. The row is 16 times the new direction's place in the
  // order Up, Right, Down, Left; the column is 0 for straight on, 16 for a left turn and 32 for a
  // right turn. Right to Down is a right turn into the third direction: {32, 32}.
  const Case cases[] = {
      {Direction::Up, Direction::Up, {0, 0}},
      {Direction::Left, Direction::Left, {0, 48}},
      {Direction::Up, Direction::Right, {32, 16}},
      {Direction::Up, Direction::Left, {16, 48}},
      {Direction::Right, Direction::Down, {32, 32}},
      {Direction::Down, Direction::Right, {16, 16}},
      {Direction::Left, Direction::Up, {32, 0}},
      {Direction::Up, Direction::Down, {32, 32}},  // a reversal bends like a right turn
  };
  for (const Case& c : cases) {
    // Each case reuses cell (10, 10), so the snake is taken off again at the end of the round.
    PutHead(g(), 10, 10, c.from);
    SceneOf(g()).field.Direction = c.to;
    SceneOf(g()).AddHead();
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Body, c.sprite, CellAt(10, 10)))
        << "from " << DirectionIndex(c.from) << " to " << DirectionIndex(c.to);
    while (g().game().field.Head) SceneOf(g()).DropTail();
  }
}

TEST_F(Playfield, TheHeadFrameFollowsTheParityOfTheGameTime) {
  const struct {
    std::int32_t time;
    int column;
  } cases[] = {{7, 0}, {8, 16}, {0, 16}, {1, 0}};
  // Even times, 0 among them, give column 16 and odd times column 0. Row 16 is that of Right and
  // stays the same throughout.
  for (auto c : cases) {
    PutHead(g(), 10, 10, Direction::Right);
    SceneOf(g()).round.GameTime = c.time;
    SceneOf(g()).field.Direction = Direction::Right;
    SceneOf(g()).AddHead();
    EXPECT_TRUE(screen().ShowsSprite(SpriteSheet::Head, {c.column, 16}, CellAt(11, 10)))
        << "at time " << c.time;
    while (g().game().field.Head) SceneOf(g()).DropTail();
  }
}

// Hears which cells the rules say changed, and nothing else.
struct CellsHeard : SilentView {
  // Keyed by cell, so a cell told twice keeps its last code: the map shows which cells changed and
  // to what, not how often.
  std::map<std::pair<int, int>, CellCode> cells;
  void CellChanged(int x, int y, CellCode code) override { cells[{x, y}] = code; }
};

TEST(RemoveApple, TakesTheNewerOfTwoApplesOnOneCellAndBlanksIt) {
  CellsHeard view;
  PlayField field;
  field.Cells = OpenField();
  AppleList& apples = field.Apples;
  // Two nodes on (5, 5) and one on (6, 6), newest first.
  for (Point p : {Point{5, 5}, Point{6, 6}, Point{5, 5}}) {
    auto node = std::make_unique<AppleNode>();
    node->X = static_cast<std::int16_t>(p.x);
    node->Y = static_cast<std::int16_t>(p.y);
    // The old list must move into Next before the new node becomes the list's front; the other way
    // round the older nodes would be lost.
    node->Next = std::move(apples);
    apples = std::move(node);
    field.Movers[p.x][p.y] = Mover::Apple;
  }
  // The oldest node, also on (5, 5). Comparing this pointer later proves that the search stopped
  // at the first match and left this very node linked.
  AppleNode* older = apples->Next->Next.get();

  EXPECT_TRUE(RemoveApple(view, 5, 5, CellCode::Empty, field));
  // A cell holds one mover mark however many nodes lie on it, so it reads Empty although the older
  // apple is still in the list.
  EXPECT_EQ(field.CodeAt(5, 5), CellCode::Empty);
  EXPECT_EQ(view.cells, (std::map<std::pair<int, int>, CellCode>{{{5, 5}, CellCode::Empty}}));
  ASSERT_NE(apples, nullptr);
  EXPECT_EQ((Point{apples->X, apples->Y}), (Point{6, 6}));
  EXPECT_EQ(apples->Next.get(), older);
  EXPECT_EQ(apples->Next->Next, nullptr);
}

TEST(RemoveApple, AtACellWithNoNodeStillClearsItAndLeavesTheListAlone) {
  // Empty is a plain removal, which the view is told of; Apple is the eating move, which must
  // clear the mark silently.
  for (CellCode code : {CellCode::Empty, CellCode::Apple}) {
    CellsHeard view;
    PlayField field;
    field.Cells = OpenField();
    // A mark without a node: the only node lies at (3, 3), so the return value is false, yet the
    // mark has to go.
    field.Movers[7][7] = Mover::Apple;
    auto& apples = field.Apples;
    apples = std::make_unique<AppleNode>();
    apples->X = 3;
    apples->Y = 3;

    EXPECT_FALSE(RemoveApple(view, 7, 7, code, field));
    EXPECT_EQ(field.CodeAt(7, 7), CellCode::Empty);
    ASSERT_NE(apples, nullptr);
    EXPECT_EQ(apples->Next, nullptr);
    // The eating move passes Apple: the head just drawn there must stay.
    EXPECT_EQ(view.cells.count({7, 7}), code == CellCode::Apple ? 0u : 1u) << CodeValue(code);
  }
}

TEST(PlaceApple, FindsTheLastFreeCellOrPlacesNothingAndNeverTheHeadsCell) {
  struct Case {
    const char* what;
    std::vector<Point> empty;  // every other cell is Wall
    Point head;
    std::optional<Point> placed;
  };
  // The highest column and row an apple can take is 29, so free cells at 30 do not count. The
  // head's cell reads as Empty on the board, so only a comparison with Head keeps an apple off it.
  const Case cases[] = {
      {"a full board", {}, {15, 30}, std::nullopt},
      {"only the last column and row free", {{30, 4}, {4, 30}, {30, 30}}, {15, 30}, std::nullopt},
      {"only the head's cell free", {{8, 9}}, {8, 9}, std::nullopt},
      {"one cell free", {{29, 29}}, {15, 30}, Point{29, 29}},
      {"the head's cell and one other free", {{3, 4}, {20, 7}}, {3, 4}, Point{20, 7}},
  };
  for (const Case& c : cases) {
    // Twenty different times are tried because the time steers the pick; with one valid cell at
    // most, the result must be the same for each of them.
    for (int hundredths = 0; hundredths < 20; ++hundredths) {
      PlayField field;
      for (auto& column : field.Cells) column.fill(CellCode::Wall);
      for (Point p : c.empty) field.Cells[p.x][p.y] = CellCode::Empty;
      const BoardGrid before = field.Shown();
      SnakeSegment head;
      head.X = static_cast<std::int16_t>(c.head.x);
      head.Y = static_cast<std::int16_t>(c.head.y);
      // Head does not own its segment, so a local one will do, without any entry in Segments.
      field.Head = &head;
      // Starting from 3 with an empty list tells a count raised by one, 4, from one that was set
      // anew or left alone.
      field.ApplesOnBoard = 3;

      bool placed = PlaceApple(field, {12, 34, 56, hundredths});
      ASSERT_EQ(placed, c.placed.has_value()) << c.what;
      const AppleList& apples = field.Apples;
      if (!placed) {
        EXPECT_EQ(apples, nullptr) << c.what;
        EXPECT_EQ(field.ApplesOnBoard, 3) << c.what;
        EXPECT_EQ(field.Shown(), before) << c.what;
        continue;
      }
      ASSERT_NE(apples, nullptr);
      EXPECT_EQ((Point{apples->X, apples->Y}), *c.placed) << c.what;
      EXPECT_EQ(field.CodeAt(c.placed->x, c.placed->y), CellCode::Apple) << c.what;
      EXPECT_EQ(field.Cells[c.placed->x][c.placed->y], CellCode::Empty)
          << c.what << ": an apple moves on the board, it is no cell of it";
      EXPECT_EQ(field.ApplesOnBoard, 4) << c.what;
    }
  }
}

TEST(PlaceApple, SpreadsOverTheOpenFieldAndPutsNewApplesInFront) {
  PlayField field;
  field.Cells = OpenField();
  const AppleList& apples = field.Apples;
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < 40; ++i) {
    const AppleNode* previous = apples.get();
    // The last two numbers make all 40 times differ: i = 13 gives 1 and 21, and the largest last
    // number is 9 * 7 = 63.
    ASSERT_TRUE(PlaceApple(field, {9, 0, i / 10, i % 10 * 7}));
    EXPECT_EQ(apples->Next.get(), previous);
    EXPECT_EQ(field.CodeAt(apples->X, apples->Y), CellCode::Apple);
    cells.insert({apples->X, apples->Y});
  }
  EXPECT_EQ(field.ApplesOnBoard, 40);
  // The set drops repeated cells, so two apples on one cell would leave fewer than 40 entries.
  EXPECT_EQ(cells.size(), 40u) << "an apple went on a cell that was not Empty";
}

}  // namespace
}  // namespace wyrm::test
