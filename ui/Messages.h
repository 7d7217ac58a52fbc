// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "platform/Dialogs.h"

namespace wyrm {

// The messages the game shows of its own accord, owned by the game window, for the window and
// the pieces it is made of alike.

// The error report: a beep, then a message box with only Ok.
void ShowError(Dialogs& dialogs, std::string_view text, std::string_view caption);

// Tells the player once that the file (the "board set" or "top score table" at `path`), which
// another program changed meanwhile, now holds both programs' changes.
void TellFileMerged(Dialogs& dialogs, const std::string& what, const std::string& path);

}  // namespace wyrm
