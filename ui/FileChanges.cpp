// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another copy of the game, or wyrmset, may write the set's file or the score file while this
// game has them in memory. A write then starts from the file as it is now: the game's own
// changes not yet on disk are made again to what the other program left, as a careful text
// editor notices a file changed on disk. The set's side is in ui/LoadedSetFile.cpp, the score
// table's in ui/ScoreBook.cpp; both tell the player here.

#include "ui/FileChanges.h"

#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"

namespace wyrm {

void TellFileMerged(Dialogs& dialogs, MergedFile file, const std::string& path) {
  const std::string told =
      file == MergedFile::BoardSet
          ? Tr("Another program changed the board set %1 while you played. Your change has been "
               "made to the file as that program left it, so it now holds both changes.")
          : Tr("Another program changed the top score table %1 while you played. Your change has "
               "been made to the file as that program left it, so it now holds both changes.");
  dialogs.ShowMessage(Format(told, path), text::kMessageCaption, MessageButtons::Ok);
}

}  // namespace wyrm
