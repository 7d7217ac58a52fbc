// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/Game.h"
#include "platform/Platform.h"
#include "scores/SavedGame.h"
#include "ui/CommandMenu.h"
#include "ui/ScoreBook.h"

namespace wyrm {

// What saving and resuming a game ask of the window around them: the game stopped, the set a
// saved game was played on loaded in place of the one there is, and the resumed game begun.
class SavedGameHost {
 public:
  // The folder saved games are written to, whose sets they are resumed on.
  virtual const std::string& GameFolder() const = 0;
  virtual void StopGame() = 0;
  // With the board editor open, a set change waits: the player is told, and the answer is yes.
  virtual bool EditorBlocksSetChange() = 0;
  // Writes the loaded set to its file where it holds what the file does not; says whether the
  // file holds the set.
  virtual bool WriteBackBoardSet() = 0;
  // Opens the set at `path` without asking, the loaded one having been let go of.
  virtual void OpenBoardSetQuietly(const std::string& path) = 0;
  virtual void RepaintWindow() = 0;
  virtual void BeginBoard() = 0;

 protected:
  ~SavedGameHost() = default;
};

// Saving a stopped game to a file of the player's naming, and resuming one from such a file at
// the start of its board, on the set it was played on.
class SavedGames {
 public:
  SavedGames(const Platform& platform, Game& game, CommandMenu& menu, const ScoreBook& scores,
             SavedGameHost& host);

  // A step of stopping a game in progress with a life or more: asks whether to save it, and
  // under which name.
  void OfferSaveGame();
  // The menu's Saved Game: stops the game, asks for the file and resumes the game it holds.
  void LoadSavedGame();

 private:
  // Loads the saved game's set in place of the loaded one; false, with the loaded set kept
  // and the player told why, when it cannot be done.
  bool SwitchToSavedSet(const std::string& path, std::int16_t boardNumber,
                        const std::string& savedPath);
  void RefuseResume(const std::string& savedPath, const std::string& reason);
  void ReopenQuietly(const std::string& path);

  Platform platform_;
  Game& game_;
  CommandMenu& menu_;
  const ScoreBook& scores_;
  SavedGameHost& host_;
  // The saved game last read or written. The next one is built on it, so the bytes no one
  // reads travel with a resumed game to its next save.
  SavedGame pending_;
};

}  // namespace wyrm
