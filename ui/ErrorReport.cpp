// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ErrorReport.h"

namespace wyrm {

void ShowError(Dialogs& dialogs, std::string_view text, std::string_view caption) {
  dialogs.Beep();
  dialogs.ShowMessage(text, caption, MessageButtons::Ok);
}

}  // namespace wyrm
