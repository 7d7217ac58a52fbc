// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/Dialogs.h"

namespace wyrm {

// Tells the player once that the file (`what`: "board set", "top score table") now holds
// both programs' changes.
void TellFileMerged(Dialogs& dialogs, const std::string& what, const std::string& path);

}  // namespace wyrm
