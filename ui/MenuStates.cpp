// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MenuStates.h"

#include "ui/GameWindow.h"

namespace wyrm {

// Carries out a MenuChange on the window, enabling before graying, so an id in both lists ends up
// gray; the GameWindow form forwards to the other.
void ApplyMenuChange(GameWindow& game, const MenuChange& change) {
  ApplyMenuChange(game.platform().window, change);
}

void ApplyMenuChange(WindowHost& window, const MenuChange& change) {
  for (int id : change.enable) window.SetCommandEnabled(id, true);
  for (int id : change.gray) window.SetCommandEnabled(id, false);
}

}  // namespace wyrm
