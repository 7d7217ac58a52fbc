#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "boards/Board.h"
#include "game/Snake.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace wyrm {

class GameWindow;

// The playfield operations that need no game window: they get the surface, sizes, lists and
// grid they work on. The snake's own moves (AddHead, DropTail) and the exit are GameWindow's.

// Body sheet column at the old head's cell, by how the new head turned from it:
// (new Dir - old Dir) mod 4. A reversal uses the right-turn bend.
inline constexpr int kBodyColumnByTurn[4] = {
    0,   // straight
    32,  // right turn
    32,  // reversal
    16,  // left turn
};

// The body sprite for the bend at the old head. The row is always the new head's
// direction: when going straight it is the old one too.
constexpr Point BodySprite(Direction oldDir, Direction newDir) {
  return {kBodyColumnByTurn[(newDir - oldDir + 4) & 3], 16 * (newDir & 3)};
}

// Head and tail sheets animate with the game clock: column 0 on odd seconds, 16 on even.
constexpr int FrameColumn(std::int32_t gameTime) {
  return gameTime % 2 != 0 ? 0 : 16;
}

// The first segment, on the entrance cell with both links null, drawn there. The grid is not
// touched: the entrance keeps its wall.
void NewSnake(Surface& windowDC, std::int16_t cellSize,
              std::deque<std::unique_ptr<SnakeSegment>>& segments, SnakeSegment*& head);

// Puts an apple on an Empty cell with column and row in 0..29 other than the head's, marks it
// Apple, pushes its node in front of the list and counts it. The generator is reseeded from
// `seed` on every call. Returns false, changing nothing, when no such cell is free.
bool PlaceApple(std::unique_ptr<AppleNode>& apples, std::int16_t& count, BoardGrid& grid,
                const SnakeSegment* head, const TimeOfDay& seed);

// Marks (x, y) Empty, blanks it unless `code` is Apple (the head was just drawn there), and
// frees the newest node at that cell. Returns whether a node was freed.
bool RemoveApple(Surface& windowDC, int x, int y, std::int16_t code, std::int16_t cellSize,
                 std::unique_ptr<AppleNode>& apples, BoardGrid& grid);

// PlaceApple on the current board with the game's clock, then draws the apple it placed.
bool PlaceAndDrawApple(GameWindow& game);

// The cell one step from (x, y) in direction d.
constexpr Point StepFrom(int x, int y, Direction d) {
  return {x + StepOf(d).dx, y + StepOf(d).dy};
}

}  // namespace wyrm
