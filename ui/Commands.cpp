// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Commands.h"

namespace wyrm {

void GameWindow::OnCommand(int commandId) {
  RetireClosedWindows();
  for (const CommandBinding& binding : kCommandTable)
    if (binding.id == commandId) return (this->*binding.operation)();
}

void GameWindow::OnKeyDown(int virtualKey, bool autoRepeat) {
  RetireClosedWindows();
  if (field.Intro) return;
  // Turning keys change only the direction of the next move, in or out of a game.
  if (virtualKey == vk::Right) field.Direction = TurnRight(field.Direction);
  if (virtualKey == vk::Left) field.Direction = TurnLeft(field.Direction);
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.virtualKey != virtualKey) continue;
    if (binding.outsideGameOnly && round.InGame) return;
    if (autoRepeat && !binding.repeats) return;
    return (this->*binding.operation)();
  }
}

void GameWindow::OnLButtonUp() {
  RetireClosedWindows();
  if (!field.Intro) field.Direction = TurnLeft(field.Direction);
}

void GameWindow::OnRButtonUp() {
  RetireClosedWindows();
  if (!field.Intro) field.Direction = TurnRight(field.Direction);
}

void GameWindow::OnTimer(int) {
  RetireClosedWindows();
  // Game time stands still while the window is minimised.
  if (platform_.window.IsIconic()) return;
  GameTick();
}

}  // namespace wyrm
