// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetupDialog.h"

#include <cstdio>
#include <string>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"
#include "ui/SpokenNumber.h"

namespace wyrm {
namespace {

// One of the dialog's two numbers: its field, its arrows, its word and its highest value.
struct NumberControls {
  int field;
  int down;
  int up;
  const char* what;
  std::int16_t highest;
};

constexpr NumberControls kBoard{dlg::SetupBoardField, dlg::SetupBoardDown, dlg::SetupBoardUp,
                                TrNoop("board %1"), 100};
constexpr NumberControls kLevel{dlg::SetupLevelField, dlg::SetupLevelDown, dlg::SetupLevelUp,
                                TrNoop("level %1"), 10};

// The field shows the number to the eye; both arrows carry it for the ear, so that the one
// the keyboard is on says it.
void Tell(const NumberControls& number, int value, DialogHost& host) {
  std::string words = SpokenNumber(number.what, value, number.highest);
  host.DescribeControl(number.down, words);
  host.DescribeControl(number.up, words);
}

// Steps `value` by `step` within 1..highest and shows it; at a bound the number stays, and is
// said again.
void StepShown(std::int16_t& value, int step, const NumberControls& number, DialogHost& host) {
  int next = value + step;
  if (next >= 1 && next <= number.highest) {
    value = static_cast<std::int16_t>(next);
    char text[8];
    std::snprintf(text, sizeof text, "%3d", next);
    host.SetControlText(number.field, text);
  }
  Tell(number, value, host);
}

}  // namespace

void SetupDialog::OnInit(DialogHost& host) {
  Tell(kBoard, ChosenBoard, host);
  Tell(kLevel, ChosenLevel, host);
  TellChoice(host);
}

void SetupDialog::OnButton(int id, DialogHost& host) {
  switch (id) {
    case dlg::SetupBoardUp:
      StepShown(ChosenBoard, +1, kBoard, host);
      break;
    case dlg::SetupBoardDown:
      StepShown(ChosenBoard, -1, kBoard, host);
      break;
    case dlg::SetupLevelUp:
      StepShown(ChosenLevel, +1, kLevel, host);
      break;
    case dlg::SetupLevelDown:
      StepShown(ChosenLevel, -1, kLevel, host);
      break;
    default:
      return;
  }
  TellChoice(host);
}

void SetupDialog::TellChoice(DialogHost& host) const {
  // Ok, where the keyboard starts, says what it takes, so the dialog's numbers are heard as it
  // opens.
  host.DescribeControl(kAcceptButton, Format(Tr("board %1, level %2"), ChosenBoard, ChosenLevel));
}

bool SetupDialog::CanClose(DialogHost& host) {
  if (!Owner.ChooseStart(ChosenBoard, ChosenLevel)) {
    host.Beep();
    host.ShowMessage(Tr(text::kInvalidBoardNumber), text::kErrorCaption, MessageButtons::Ok);
  }
  return true;
}

}  // namespace wyrm
