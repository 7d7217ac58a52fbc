// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "platform/Dialogs.h"
#include "scores/ScoreRecord.h"
#include "ui/PendingRecord.h"
#include "ui/ScoreBook.h"
#include "ui/ScoreWindows.h"

namespace wyrm {

// Game over's entry of a score: a score that earns a place in the table is entered under the
// name the player types (an empty one when the question is cancelled), the table goes to its
// file, and a top scores window opens on it. A score that earns none asks nothing.
void EnterTopScore(const Game& game, Dialogs& dialogs, ScoreBook& book, ScoreWindows& windows);

}  // namespace wyrm
