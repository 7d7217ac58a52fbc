// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PreferencesDialog.h"

#include <string>

#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "ui/KeyBindings.h"

namespace wyrm {
namespace {

// Edits a copy of the player's preferences in a dialog and hands it back only when the dialog is
// accepted. OnInit fills the controls from Chosen; a key press or a change of steering updates
// Chosen at once, while CanClose reads the four choices back at the end. The key fields have
// consecutive ids in the order of BoundAction, so adding or subtracting the first id converts
// between action and field, and the two orders must stay the same.
int FieldOf(BoundAction action) {
  return dlg::PrefsFirstKey + static_cast<int>(action);
}

std::optional<BoundAction> ActionOfField(int id) {
  // Index 3 is Continue; 8, one past the last action, and negative values belong to other controls
  // and give none.
  const int index = id - dlg::PrefsFirstKey;
  if (index < 0 || index >= kBoundActionCount) return std::nullopt;
  return static_cast<BoundAction>(index);
}

std::string Hint() {
  return Tr("press a key to give it this action");
}

}  // namespace

void PreferencesDialog::OnInit(DialogHost& host) {
  // In each choice, 1 stands for queued, directions or on; CanClose reads the same numbers back.
  host.SetChoice(dlg::PrefsTurns, Chosen.turns == TurnTiming::Queued ? 1 : 0);
  host.SetChoice(dlg::PrefsSteering, Chosen.steering == Steering::Directions ? 1 : 0);
  host.SetChoice(dlg::PrefsFullscreen, Chosen.fullscreen ? 1 : 0);
  host.SetChoice(dlg::PrefsSound, Chosen.sound ? 1 : 0);
  ShowKeys(host);
  ShowNote(host);
  for (int a = 0; a < kBoundActionCount; ++a)
    host.DescribeControl(FieldOf(static_cast<BoundAction>(a)), Hint());
  // The first choice, so the keyboard goes through the dialog from its top.
  host.FocusControl(dlg::PrefsTurns);
}

void PreferencesDialog::OnButton(int id, DialogHost& host) {
  // Rejecting makes AskPreferences return none, so the edits in Chosen are dropped.
  if (id == dlg::PrefsCancel) host.Reject();
}

// Never holds the dialog open: the keys were checked when pressed and are already in Chosen.
bool PreferencesDialog::CanClose(DialogHost& host) {
  Chosen.turns = host.ChoiceOf(dlg::PrefsTurns) == 1 ? TurnTiming::Queued : TurnTiming::Immediate;
  Chosen.steering = host.ChoiceOf(dlg::PrefsSteering) == 1 ? Steering::Directions : Steering::Turns;
  Chosen.fullscreen = host.ChoiceOf(dlg::PrefsFullscreen) == 1;
  Chosen.sound = host.ChoiceOf(dlg::PrefsSound) == 1;
  return true;
}

void PreferencesDialog::OnChoice(int id, DialogHost& host) {
  // Pause and Continue have other keys by default when steering by directions.
  if (id != dlg::PrefsSteering) return;
  // Set before ShowKeys, which looks up each key under the steering in Chosen.
  Chosen.steering = host.ChoiceOf(dlg::PrefsSteering) == 1 ? Steering::Directions : Steering::Turns;
  ShowKeys(host);
}

void PreferencesDialog::OnKey(int id, Key key, Modifiers held, DialogHost& host) {
  const std::optional<BoundAction> action = ActionOfField(id);
  if (!action) return;
  // The mask finds Alt even when other modifiers are held with it. Alt is refused first, whatever
  // the key; only without it is the key checked against the action and the other bindings.
  const std::optional<std::string> refusal =
      (static_cast<unsigned>(held) & static_cast<unsigned>(Modifiers::Alt)) != 0
          ? AltRefusal()
          : RefusalOf(Chosen, *action, key);
  // A refused key leaves Chosen and the field's text alone; the reason goes both to the note and
  // to the field's description.
  if (refusal) {
    host.Beep();
    host.SetControlText(dlg::PrefsNote, *refusal);
    host.DescribeControl(id, *refusal);
    return;
  }
  // The default needs no line in the file.
  if (key == DefaultKey(*action, Chosen.steering))
    Chosen.KeyFor(*action).reset();
  else
    Chosen.KeyFor(*action) = key;
  // Shows the pressed key in either case, since a binding that was reset stands for that same
  // default key.
  host.SetControlText(id, ShownKeyName(key));
  // Puts back the hint and the usual note, which an earlier refusal may have replaced.
  host.DescribeControl(id, Hint());
  ShowNote(host);
}

void PreferencesDialog::ShowKeys(DialogHost& host) const {
  for (int a = 0; a < kBoundActionCount; ++a) {
    const auto action = static_cast<BoundAction>(a);
    host.SetControlText(FieldOf(action), ShownKeyName(BoundKey(Chosen, action, Chosen.steering)));
  }
}

void PreferencesDialog::ShowNote(DialogHost& host) const {
  host.SetControlText(dlg::PrefsNote,
                      Tr("Steering by turns uses the turn keys; steering by directions the arrows "
                         "and the four keys beside them."));
}

std::optional<Preferences> AskPreferences(Dialogs& dialogs, const Preferences& current) {
  PreferencesDialog dialog(current);
  if (dialogs.RunDialog(kDialogPreferences, dialog) != DialogResult::Accepted) return std::nullopt;
  return dialog.Chosen;
}

}  // namespace wyrm
