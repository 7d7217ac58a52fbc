#include "ui/Commands.h"

namespace wyrm {

void GameWindow::OnCommand(int commandId) {
  RetireClosedWindows();
  for (const CommandBinding& binding : kCommandTable)
    if (binding.id == commandId) return (this->*binding.operation)();
}

void GameWindow::OnKeyDown(int virtualKey) {
  RetireClosedWindows();
  if (Intro) return;
  // Turning keys change only the direction of the next move, in or out of a game.
  if (virtualKey == vk::Right) Direction = TurnRight(Direction);
  if (virtualKey == vk::Left) Direction = TurnLeft(Direction);
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.virtualKey != virtualKey) continue;
    if (binding.outsideGameOnly && InGame) return;
    return (this->*binding.operation)();
  }
}

void GameWindow::OnLButtonUp() {
  RetireClosedWindows();
  if (!Intro) Direction = TurnLeft(Direction);
}

void GameWindow::OnRButtonUp() {
  RetireClosedWindows();
  if (!Intro) Direction = TurnRight(Direction);
}

void GameWindow::OnTimer(int) {
  RetireClosedWindows();
  // Game time stands still while the window is minimised.
  if (platform_.window.IsIconic()) return;
  GameTick();
}

}  // namespace wyrm
