// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CommandMenu.h"

namespace wyrm {

MenuFacts CommandMenu::Facts() const {
  // A replay runs on the game as a game does, but its pause is the replay's own.
  if (replay_) return {true, *replay_, setUp_, boards_, lastGame_, editorOpen_};
  return {game_.round.InGame, game_.IsPaused(), setUp_, boards_, lastGame_, editorOpen_};
}

void CommandMenu::Offer(bool setUp, bool boards) {
  setUp_ = setUp;
  boards_ = boards;
  Refresh();
}

void CommandMenu::Refresh() {
  const MenuFacts now = Facts();
  if (now == shown_) return;
  for (const Command& command : Commands()) {
    const bool available = IsAvailable(command.available, now);
    if (available != IsAvailable(command.available, shown_))
      window_.SetCommandEnabled(Number(command.id), available);
  }
  shown_ = now;
}

}  // namespace wyrm
