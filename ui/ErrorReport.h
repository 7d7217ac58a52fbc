// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "platform/Dialogs.h"

namespace wyrm {

// The error report of the game window and the pieces it is made of: a beep, then a message box
// with only Ok, owned by the game window.
void ShowError(Dialogs& dialogs, std::string_view text, std::string_view caption);

}  // namespace wyrm
