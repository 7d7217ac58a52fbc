// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/EngineSetUp.h"

#include <gtest/gtest.h>

#include "game/Playfield.h"
#include "resources/CommandIds.h"

namespace wyrm::test {

void LoadBoards(GameHarness& h, const std::vector<Board>& boards) {
  // The harness wrote `boards` as "standard.set"; start-up has opened it.
  GameWindow& g = *h.game;
  ASSERT_TRUE(g.loaded.SetLoaded);
  ASSERT_EQ(g.loaded.Boards.Count(), static_cast<int>(boards.size()));
  ASSERT_EQ(g.loaded.CurrentBoard, g.loaded.Boards.At(0));
}

void StartPlaying(GameHarness& h) {
  h.game->OnCommand(cmd::NewGame);
  h.TickUntil([&] { return !h.game->field.Intro; }, 1000);
}

void PutAppleAt(GameWindow& g, int x, int y) {
  g.field.Movers[x][y] = Mover::Apple;
  auto node = std::make_unique<AppleNode>();
  node->X = static_cast<std::int16_t>(x);
  node->Y = static_cast<std::int16_t>(y);
  node->Next = std::move(g.field.Apples);
  g.field.Apples = std::move(node);
  ++g.field.ApplesOnBoard;
  g.DrawCell(x, y, CellCode::Apple);
}

void ClearApples(GameWindow& g) {
  while (g.field.Apples)
    RemoveApple(g, g.field.Apples->X, g.field.Apples->Y, CellCode::Empty, g.field);
  g.field.ApplesOnBoard = 0;
}

void PutHead(GameWindow& g, int x, int y, Direction dir) {
  auto segment = std::make_unique<SnakeSegment>();
  segment->X = static_cast<std::int16_t>(x);
  segment->Y = static_cast<std::int16_t>(y);
  segment->Dir = dir;
  segment->Ahead = segment->Behind = segment.get();
  g.field.Head = segment.get();
  g.field.Segments.push_front(std::move(segment));
}

BoardGrid FieldWithWalls(std::initializer_list<Point> walls) {
  BoardGrid grid = OpenField();
  for (Point p : walls) grid[p.x][p.y] = CellCode::Wall;
  return grid;
}

}  // namespace wyrm::test
