// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/GameWindow.h"

namespace wyrm::test {

// The game inside a game window, to set a scene by hand. Tests read the game through
// GameWindow::game() and play it through the window's own calls; this is for the scenes no
// command of the player's leads to in a few steps.
inline Game& SceneOf(GameWindow& window) {
  // The window lets a class made from it reach the game; this one exists only to do that.
  struct Opener : GameWindow {
    static Game& Of(GameWindow& w) { return (w.*&Opener::sceneGame)(); }
  };
  return Opener::Of(window);
}

// The window's own pieces, to set a scene by hand or to reach a call no command makes alone.
inline BoardSetCommands& SceneSets(GameWindow& window) {
  struct Opener : GameWindow {
    static BoardSetCommands& Of(GameWindow& w) { return (w.*&Opener::sceneSets)(); }
  };
  return Opener::Of(window);
}
inline ScoreBook& SceneScores(GameWindow& window) {
  struct Opener : GameWindow {
    static ScoreBook& Of(GameWindow& w) { return (w.*&Opener::sceneScores)(); }
  };
  return Opener::Of(window);
}
inline ScoreWindows& SceneScoreWindows(GameWindow& window) {
  struct Opener : GameWindow {
    static ScoreWindows& Of(GameWindow& w) { return (w.*&Opener::sceneScoreWindows)(); }
  };
  return Opener::Of(window);
}
inline SavedGames& SceneSavedGames(GameWindow& window) {
  struct Opener : GameWindow {
    static SavedGames& Of(GameWindow& w) { return (w.*&Opener::sceneSavedGames)(); }
  };
  return Opener::Of(window);
}

// The board of that number in the scene's set, to change by hand; null when there is none.
inline Board* SceneBoard(GameWindow& window, int number) {
  return SceneOf(window).loaded.Boards.FindNumber(static_cast<std::int16_t>(number));
}

}  // namespace wyrm::test
