// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileStore.h"
#include "platform/WindowHost.h"

namespace wyrm {

// Everything the game asks of the machine, handed to the game window at construction.
struct Platform {
  WindowHost& window;
  Dialogs& dialogs;
  FileStore& files;
  Clock& clock;
};

}  // namespace wyrm
