// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/UnplayableDialog.h"

#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"

namespace wyrm {

// Only a risky board replaces the heading; otherwise the one from the dialog template stays.
void UnplayableDialog::OnInit(DialogHost& host) {
  if (risky_) host.SetControlText(dlg::UnplayableHeading, Tr(text::kRiskyBoardHeading));
  host.SetControlText(dlg::UnplayableReason, reason_);
}

// Store Anyway needs no case here, since it accepts through CanClose.
void UnplayableDialog::OnButton(int id, DialogHost& host) {
  if (id == dlg::UnplayableBack) host.Reject();
}

// Blocks until the dialog ends; any result but Accepted counts as a no.
bool AskStoreAnyway(Dialogs& dialogs, const std::string& reason, bool risky) {
  UnplayableDialog dialog(reason, risky);
  return dialogs.RunDialog(kDialogUnplayable, dialog) == DialogResult::Accepted;
}

}  // namespace wyrm
