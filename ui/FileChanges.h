// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/Dialogs.h"

namespace wyrm {

// Which file now holds both programs' changes.
enum class MergedFile { BoardSet, TopScores };

// Tells the player once that the file now holds both programs' changes.
void TellFileMerged(Dialogs& dialogs, MergedFile file, const std::string& path);

}  // namespace wyrm
