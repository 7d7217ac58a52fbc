// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/GameHarness.h"
#include "ui/GameWindow.h"

namespace wyrm::test {
namespace {

// The window's members are built in the order they are declared, which is the order of their
// addresses in it. A piece given another at construction must come after it, or it holds a
// piece not yet made (the folder empty, the game without its state).
TEST(WindowAssembly, EachPieceIsBuiltAfterThePiecesItIsGiven) {
  GameHarness h;
  const GameWindow& g = *h.game;
  auto at = [](const auto& piece) { return reinterpret_cast<std::uintptr_t>(&piece); };
  const std::uintptr_t begin = at(g), end = begin + sizeof(GameWindow);
  struct Case {
    const char* what;
    std::uintptr_t piece;
    std::uintptr_t given;
  } cases[] = {
      {"the folder, from the platform's files", at(g.homeDir()), at(g.platform())},
      {"the game, from the platform's clock", at(g.game()), at(g.platform())},
      {"the screen, from the game it draws", at(g.screen()), at(g.game())},
      {"the score book, from the game", at(g.scores()), at(g.game())},
      {"the top scores windows, from the book they read", at(g.scoreWindows()), at(g.scores())},
      {"the saved games, from the score book", at(g.savedGames()), at(g.scores())},
      {"the set commands, from the game", at(g.sets()), at(g.game())},
      {"the set commands, from the folder", at(g.sets()), at(g.homeDir())},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.piece >= begin && c.piece < end && c.given >= begin && c.given < end)
        << c.what << ": both are the window's own";
    EXPECT_GT(c.piece, c.given) << c.what;
  }
}

}  // namespace
}  // namespace wyrm::test
