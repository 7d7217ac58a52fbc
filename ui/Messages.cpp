// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Messages.h"

#include "resources/Texts.h"

namespace wyrm {

// Puts the game's own messages up through the caller's Dialogs, with Ok as the only button. An
// error beeps before its box appears; the merge notice is built from `what` and `path` and makes
// no sound.
void ShowError(Dialogs& dialogs, std::string_view text, std::string_view caption) {
  dialogs.Beep();
  dialogs.MessageBox(text, caption, MessageButtons::Ok);
}

void TellFileMerged(Dialogs& dialogs, const std::string& what, const std::string& path) {
  dialogs.MessageBox("Another program changed the " + what + " " + path +
                         " while you played. Your change has been made to the file as that "
                         "program left it, so it now holds both changes.",
                     text::kMessageCaption, MessageButtons::Ok);
}

}  // namespace wyrm
