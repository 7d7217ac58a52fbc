// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "boards/BoardConflict.h"
#include "platform/Dialogs.h"

namespace wyrm {

// What the player chose about a change of theirs that another program's change to the same
// board stands against.
enum class ConflictChoice {
  StoreMine,  // or, for a delete, delete theirs
  KeepTheirs,
  StoreAsNew,
  BringBack,
  ThrowAway,
  GoBack
};

// Asks about `conflict` over the board `change` is made to. `inEditor`: the change is the editor's
// Save, so the player may go back to the drawing. The answer that keeps both programs' work is the
// one Enter gives; Escape goes back, or (with no drawing to go back to) keeps both too.
ConflictChoice AskAboutConflict(Dialogs& dialogs, const FoundConflict& conflict,
                                const BoardSetChange& change, bool inEditor);

// What the player chose at a new set's first Save, when another program has made a file of
// its name since they named it.
enum class NewSetChoice { AddToThatSet, OtherName, GoBack };

NewSetChoice AskAboutFileMadeMeanwhile(Dialogs& dialogs, const std::string& path);

}  // namespace wyrm
