// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/Dialogs.h"

namespace wyrm {

// The question the board editor asks before it stores a board that cannot be finished, or
// that is only risky (its heading says which): the broken rule in a line, "Store Anyway" or
// "Go Back". Escape and the close box go back.
class UnplayableDialog : public DialogController {
 public:
  UnplayableDialog(std::string reason, bool risky) : reason_(std::move(reason)), risky_(risky) {}

  void OnInit(DialogHost& host) override;
  void OnButton(int id, DialogHost& host) override;
  // "Store Anyway" is the accepting button: nothing to check before it accepts the dialog.
  bool CanClose(DialogHost&) override { return true; }

 private:
  std::string reason_;
  bool risky_;
};

// Runs the question; true when the player chose to store the board anyway.
bool AskStoreAnyway(Dialogs& dialogs, const std::string& reason, bool risky);

}  // namespace wyrm
