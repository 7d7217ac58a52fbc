// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "game/Game.h"
#include "platform/WindowHost.h"
#include "ui/Commands.h"

namespace wyrm {

// Which menu commands can be chosen: computed from the game's state and what the set's
// commands last offered (MenuFacts), and shown by the window's menu. The moments below are
// where that changes; each shows the menu as it now is.
class CommandMenu {
 public:
  CommandMenu(WindowHost& window, const Game& game) : window_(window), game_(game) {}

  // --- The set's side
  // The window is set up: no set yet.
  void WindowSetUp() { Offer(false, false); }
  // A set opened: with boards every set command is offered, else Set up Game is not.
  void SetOpened(bool withBoards) { withBoards ? Offer(true, true) : Offer(false, boards_); }
  // The loaded set is let go for another chosen in the file dialog.
  void SetLetGoForAnother() { Offer(setUp_, false); }
  // The loaded set is let go for a new one, and the new one named.
  void SetLetGoForNewSet() { Offer(false, false); }
  void NewSetNamed() { Offer(true, true); }
  // A saved game's set is about to be opened in place of the loaded one.
  void SavedSetReopening() { Offer(false, boards_); }
  // A stop offers every set command, with or without a set loaded.
  void GameStopped() { Offer(true, true); }

  // --- The replays' side
  // A game ended and is kept, to be watched again.
  void LastGameKept() {
    lastGame_ = true;
    Refresh();
  }
  // The board editor opened or closed.
  void EditorOpen(bool open) {
    editorOpen_ = open;
    Refresh();
  }
  // A replay is watched, paused or not, with the menu of a running game; nothing for none.
  void Replaying(std::optional<bool> paused) {
    replay_ = paused;
    Refresh();
  }

  // Shows the menu for the game's state now: after a game began, paused or went on.
  void Refresh();

  MenuFacts Facts() const;

 private:
  void Offer(bool setUp, bool boards);

  WindowHost& window_;
  const Game& game_;
  bool setUp_ = kFactsBeforeSetUp.setUpOffered;
  bool boards_ = kFactsBeforeSetUp.boardsOffered;
  bool lastGame_ = false;
  bool editorOpen_ = false;
  std::optional<bool> replay_;
  // What the window's menu shows now; it is built for a program not yet set up.
  MenuFacts shown_ = kFactsBeforeSetUp;
};

}  // namespace wyrm
