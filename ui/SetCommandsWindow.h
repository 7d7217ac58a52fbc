// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string_view>

#include "platform/OwnedWindow.h"

namespace wyrm {

// What the set's commands, its file and the board editor's owner ask of the window around
// them: to show the set as it is now, to tell the player of a failure, to hold, go on with or
// stop the game while a question is open, and to keep a closed editor until its handlers have
// returned. The game window implements it.
class SetCommandsWindow {
 public:
  virtual void RepaintWindow() = 0;
  // A beep, then a message box with only Ok.
  virtual void ShowError(std::string_view text, std::string_view caption) = 0;
  virtual void PauseGame() = 0;
  virtual void ContinueGame() = 0;
  // A game held while a question was open goes on after it, unless the program lost the
  // keyboard meanwhile: that game waits for the player's Continue, as any other would.
  virtual void ResumeAfterQuestion() = 0;
  virtual void StopGame() = 0;
  // The cell size a new editor is made with.
  virtual int CellSize() const = 0;
  // Keeps a closed window until the next message the game window receives.
  virtual void Retire(std::unique_ptr<OwnedWindowEvents> window) = 0;

 protected:
  ~SetCommandsWindow() = default;
};

}  // namespace wyrm
