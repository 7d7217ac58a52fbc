#include "tests/support/EngineSetUp.h"

#include <gtest/gtest.h>

#include "game/Playfield.h"
#include "resources/CommandIds.h"

namespace wyrm::test {

void LoadBoards(GameHarness& h, const std::vector<Board>& boards) {
  // The harness wrote `boards` as "standard.set"; start-up has opened it.
  GameWindow& g = *h.game;
  ASSERT_TRUE(g.SetLoaded);
  ASSERT_EQ(g.Boards.Count(), static_cast<int>(boards.size()));
  ASSERT_EQ(g.CurrentBoard, g.Boards.At(0));
}

void StartPlaying(GameHarness& h) {
  h.game->OnCommand(cmd::NewGame);
  h.TickUntil([&] { return !h.game->Intro; }, 1000);
}

void PutAppleAt(GameWindow& g, int x, int y) {
  g.PlayGrid[x][y] = Apple;
  auto node = std::make_unique<AppleNode>();
  node->X = static_cast<std::int16_t>(x);
  node->Y = static_cast<std::int16_t>(y);
  node->Next = std::move(g.Apples);
  g.Apples = std::move(node);
  ++g.ApplesOnBoard;
  g.DrawCell(x, y, Apple);
}

void ClearApples(GameWindow& g) {
  while (g.Apples) RemoveApple(g, g.Apples->X, g.Apples->Y, Empty, g.Apples, g.PlayGrid);
  g.ApplesOnBoard = 0;
}

void PutHead(GameWindow& g, int x, int y, Direction dir) {
  auto segment = std::make_unique<SnakeSegment>();
  segment->X = static_cast<std::int16_t>(x);
  segment->Y = static_cast<std::int16_t>(y);
  segment->Dir = dir;
  segment->Ahead = segment->Behind = segment.get();
  g.Head = segment.get();
  g.Segments.push_front(std::move(segment));
}

BoardGrid FieldWithWalls(std::initializer_list<Point> walls) {
  BoardGrid grid = OpenField();
  for (Point p : walls) grid[p.x][p.y] = Wall;
  return grid;
}

}  // namespace wyrm::test
