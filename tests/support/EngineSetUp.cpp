// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/EngineSetUp.h"

#include <gtest/gtest.h>

#include "game/Playfield.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

namespace wyrm::test {

// Brings a GameHarness to a known state for engine tests. Starting a game, choosing a start and
// browsing go through the game's own calls, while apples and a head are written straight into the
// playfield. Because that bypasses the engine, each hand-placed apple must set the cell, the
// owning list, the count and the view together.
void LoadBoards(GameHarness& h, const std::vector<Board>& boards) {
  // The harness wrote `boards` as "standard.set"; start-up has opened it.
  GameWindow& g = *h.game;
  ASSERT_TRUE(g.game().loaded.SetLoaded);
  ASSERT_EQ(g.game().loaded.Boards.Count(), static_cast<int>(boards.size()));
  ASSERT_EQ(g.game().loaded.CurrentBoard, g.game().loaded.Boards.At(0));
}

void StartPlaying(GameHarness& h) {
  h.game->OnCommand(CommandId::NewGame);
  h.TickUntil([&] { return !h.game->game().field.Intro; }, 1000);
}

void ChooseStart(GameWindow& g, std::int16_t number, std::int16_t level) {
  EXPECT_TRUE(SceneOf(g).ChooseStart(number, level)) << "no board " << number;
}

void ChooseLevel(GameWindow& g, std::int16_t level) {
  const Board* start = g.game().loaded.StartBoard;
  ASSERT_NE(start, nullptr);
  ChooseStart(g, start->Number, level);
}

void ShowBoard(GameWindow& g, std::int16_t number) {
  // Looks once more than there are boards: with three, four looks, which still suffices when no
  // board is shown at first.
  for (int i = 0; i <= g.game().loaded.Boards.Count(); ++i) {
    const Board* shown = g.game().loaded.ShownBoard;
    if (shown != nullptr && shown->Number == number) return;
    SceneSets(g).NextBoard();
  }
  ADD_FAILURE() << "board " << number << " is never shown";
}

void PutAppleAt(GameWindow& g, int x, int y) {
  PlayField& field = SceneOf(g).field;
  field.Movers[x][y] = Mover::Apple;
  auto node = std::make_unique<AppleNode>();
  node->X = static_cast<std::int16_t>(x);
  node->Y = static_cast<std::int16_t>(y);
  // The old list moves behind the new node before the node becomes its head; the other order would
  // destroy the apples already there.
  node->Next = std::move(field.Apples);
  field.Apples = std::move(node);
  ++field.ApplesOnBoard;
  SceneOf(g).view().CellChanged(x, y, CellCode::Apple);
}

void ClearApples(GameWindow& g) {
  Game& game = SceneOf(g);
  while (game.field.Apples)
    RemoveApple(game.view(), game.field.Apples->X, game.field.Apples->Y, CellCode::Empty,
                game.field);
  game.field.ApplesOnBoard = 0;
}

void PutHead(GameWindow& g, int x, int y, Direction dir) {
  auto segment = std::make_unique<SnakeSegment>();
  segment->X = static_cast<std::int16_t>(x);
  segment->Y = static_cast<std::int16_t>(y);
  segment->Dir = dir;
  segment->Ahead = segment->Behind = segment.get();
  PlayField& field = SceneOf(g).field;
  // The raw Head pointer is taken before the move; Segments then owns the segment, whose address
  // stays the same. Movers and the view are not touched.
  field.Head = segment.get();
  field.Segments.push_front(std::move(segment));
}

BoardGrid FieldWithWalls(std::initializer_list<Point> walls) {
  BoardGrid grid = OpenField();
  for (Point p : walls) grid[p.x][p.y] = CellCode::Wall;
  return grid;
}

}  // namespace wyrm::test
