// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GetIntDialog.h"

#include <cstdio>
#include <string>

#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "ui/SpokenNumber.h"

namespace wyrm {
namespace {

constexpr std::int16_t kHighestStep = 100;

}  // namespace

void GetIntDialog::OnInit(DialogHost& host) {
  Show(host);
  // The keyboard starts on the number, which says the number offered; no button has it, so
  // Enter takes it as Ok does.
  host.FocusControl(dlg::GetIntField);
}

void GetIntDialog::OnButton(int id, DialogHost& host) {
  switch (id) {
    // The buttons keep a number within 1..100 but leave an offer above 100 as it is, so a
    // set numbered past 100 can still take its next board. At a bound the number is said
    // again.
    case dlg::GetIntUp:
      if (Value < kHighestStep) ++Value;
      Show(host);
      break;
    case dlg::GetIntDown:
      if (Value > 1) --Value;
      Show(host);
      break;
    case dlg::GetIntOk:
      Accepted = true;
      host.Accept();
      break;
    default:
      break;
  }
}

void GetIntDialog::Show(DialogHost& host) const {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", static_cast<int>(Value));
  host.SetControlText(dlg::GetIntField, text);
  // The field and each button carry the number, so whichever the keyboard is on says it.
  std::string words = SpokenNumber(TrNoop("board %1"), Value, kHighestStep);
  for (int id : {dlg::GetIntField, dlg::GetIntDown, dlg::GetIntOk, dlg::GetIntUp})
    host.DescribeControl(id, words);
}

std::optional<std::int16_t> AskBoardNumber(Dialogs& dialogs, std::int16_t offer) {
  GetIntDialog dialog(offer);
  dialogs.RunDialog(kDialogGetInt, dialog);
  if (!dialog.Accepted) return std::nullopt;
  return dialog.Value;
}

}  // namespace wyrm
