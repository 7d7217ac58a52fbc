// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/UnplayableDialog.h"

#include "resources/DialogTemplates.h"

namespace wyrm {

void UnplayableDialog::OnInit(DialogHost& host) {
  host.SetItemText(dlg::UnplayableReason, reason_);
}

void UnplayableDialog::OnButton(int id, DialogHost& host) {
  if (id == dlg::UnplayableBack) host.EndDialog(kIdCancel);
}

bool AskStoreAnyway(Dialogs& dialogs, const std::string& reason) {
  UnplayableDialog dialog(reason);
  return dialogs.RunDialog(kDialogUnplayable, dialog) == kIdOk;
}

}  // namespace wyrm
