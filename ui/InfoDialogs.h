// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogs.h"

namespace wyrm {

// Runs About or How to Play: fixed text, ended by its Ok button (and Enter on it).
void RunInfoDialog(Dialogs& dialogs, const DialogTemplate& dialog);

}  // namespace wyrm
