// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "platform/Dialogs.h"
#include "ui/Preferences.h"

namespace wyrm {

// The "Preferences" dialog of Options -> Preferences: the turns, the steering, full screen
// and sound as choices, and a key field for each action a player may bind, which takes the
// key pressed in it or says why it refuses it. It changes only its own copy; Ok gives it.
class PreferencesDialog : public DialogController {
 public:
  explicit PreferencesDialog(const Preferences& current) : Chosen(current) {}

  void OnInit(DialogHost& host) override;
  void OnButton(int id, DialogHost& host) override;
  bool CanClose(DialogHost& host) override;
  void OnChoice(int id, DialogHost& host) override;
  void OnKey(int id, Key key, Modifiers held, DialogHost& host) override;

  Preferences Chosen;

 private:
  // Each field shows its action's key under the steering chosen, the note what the keys do.
  void ShowKeys(DialogHost& host) const;
  void ShowNote(DialogHost& host) const;
};

// Runs the dialog on `current`; the player's choice on Ok, none on Cancel or Escape.
std::optional<Preferences> AskPreferences(Dialogs& dialogs, const Preferences& current);

}  // namespace wyrm
