// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Commands.h"

namespace wyrm {

void GameWindow::OnCommand(int commandId) {
  RetireClosedWindows();
  for (const CommandBinding& binding : kCommandTable)
    if (binding.id == commandId) {
      (this->*binding.operation)();
      break;
    }
  // Most commands say what they changed as they repaint; this catches any that does not.
  SayState();
}

void GameWindow::OnKeyDown(Key key, bool autoRepeat) {
  RetireClosedWindows();
  // A pause in the countdown (the program lost the keyboard as a board began) is continued
  // by the key that continues any other.
  if (field.Intro && !(key == Key::Down && platform_.window.IsCommandEnabled(cmd::Continue)))
    return;
  // Turning keys change only the direction of the next move, in or out of a game.
  if (key == Key::Right) field.Direction = TurnRight(field.Direction);
  if (key == Key::Left) field.Direction = TurnLeft(field.Direction);
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.key != key) continue;
    if (binding.outsideGameOnly && round.InGame) return;
    if (autoRepeat && !binding.repeats) return;
    return (this->*binding.operation)();
  }
}

void GameWindow::OnLeftButtonReleased() {
  RetireClosedWindows();
  if (!field.Intro) field.Direction = TurnLeft(field.Direction);
}

void GameWindow::OnRightButtonReleased() {
  RetireClosedWindows();
  if (!field.Intro) field.Direction = TurnRight(field.Direction);
}

void GameWindow::OnTimer(int) {
  RetireClosedWindows();
  // Game time stands still while the window is minimised.
  if (platform_.window.IsMinimized()) return;
  GameTick();
  SayState();
}

void GameWindow::OnKeyboardLost() {
  RetireClosedWindows();
  // The player is in another program: a running game waits for them, as after the Up key.
  if (round.InGame && platform_.window.IsCommandEnabled(cmd::Pause)) PauseGame();
}

}  // namespace wyrm
