// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled once for each WRITE_ case by ExpectNoCompile.cmake, which wants each to be refused
// as a write to something read-only, and once with none, which must compile: whoever holds
// the game as `const Game&` reads the boards, the snake and the apples and cannot change them.

#include "boards/CellCode.h"
#include "game/Game.h"

namespace wyrm {

void Write(const Game& g, const SnakeSegment& segment, const AppleNode& apple) {
#if defined(WRITE_CURRENT_BOARD)
  g.loaded.CurrentBoard->Grid[3][3] = CellCode::Wall;
#elif defined(WRITE_START_BOARD)
  g.loaded.StartBoard->Grid[3][3] = CellCode::Wall;
#elif defined(WRITE_SHOWN_BOARD)
  g.loaded.ShownBoard->Grid[3][3] = CellCode::Wall;
#elif defined(WRITE_BOARD_IN_SET)
  g.loaded.Boards.At(0)->Grid[3][3] = CellCode::Wall;
#elif defined(WRITE_BOARD_BY_NUMBER)
  g.loaded.Boards.FindNumber(1)->Grid[3][3] = CellCode::Wall;
#elif defined(WRITE_HEAD)
  g.field.Head->X = 3;
#elif defined(WRITE_OWNED_SEGMENT)
  g.field.Segments.front()->X = 3;
#elif defined(WRITE_SEGMENT_AHEAD)
  segment.Ahead->X = 3;
#elif defined(WRITE_SEGMENT_BEHIND)
  segment.Behind->X = 3;
#elif defined(WRITE_APPLE)
  g.field.Apples->X = 3;
#elif defined(WRITE_NEXT_APPLE)
  apple.Next->X = 3;
#else
  // Reading through the same pointers compiles.
  int read = static_cast<int>(g.loaded.CurrentBoard->Grid[3][3]) + g.loaded.StartBoard->Number +
             g.loaded.ShownBoard->Number + g.loaded.Boards.At(0)->Number +
             g.loaded.Boards.FindNumber(1)->Number + g.field.Head->X + g.field.Segments.front()->X +
             segment.Ahead->X + segment.Behind->X + g.field.Apples->X + apple.Next->X;
  (void)read;
#endif
}

}  // namespace wyrm
