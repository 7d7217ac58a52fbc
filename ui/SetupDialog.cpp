// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetupDialog.h"

#include <cstdio>

#include "resources/DialogTemplates.h"
#include "resources/Texts.h"

namespace wyrm {
namespace {

// Steps a board number and a level within their bounds and hands the pair to the game when the
// dialog is accepted. The button handler changes the dialog's own values and their shown text
// together; the game gets them only when the close check runs.
constexpr std::int16_t kMaxChosenBoard = 100;
constexpr std::int16_t kMaxChosenLevel = 10;

// Steps `value` by `step` within 1..`highest` and shows it; at a bound nothing happens.
void StepShown(std::int16_t& value, int step, std::int16_t highest, int field, DialogHost& host) {
  int next = value + step;
  // At board 100 a step up gives 101 and returns here, before the value or its text changes.
  if (next < 1 || next > highest) return;
  value = static_cast<std::int16_t>(next);
  char text[8];
  std::snprintf(text, sizeof text, "%3d", next);
  host.SetControlText(field, text);
}

}  // namespace

void SetupDialog::OnButton(int id, DialogHost& host) {
  switch (id) {
    case dlg::SetupBoardUp:
      return StepShown(ChosenBoard, +1, kMaxChosenBoard, dlg::SetupBoardField, host);
    case dlg::SetupBoardDown:
      return StepShown(ChosenBoard, -1, kMaxChosenBoard, dlg::SetupBoardField, host);
    case dlg::SetupLevelUp:
      return StepShown(ChosenLevel, +1, kMaxChosenLevel, dlg::SetupLevelField, host);
    case dlg::SetupLevelDown:
      return StepShown(ChosenLevel, -1, kMaxChosenLevel, dlg::SetupLevelField, host);
    default:
      return;
  }
}

bool SetupDialog::CanClose(DialogHost& host) {
  if (!Owner.ChooseStart(ChosenBoard, ChosenLevel)) {
    host.Beep();
    host.ShowMessage(text::kInvalidBoardNumber, text::kErrorCaption, MessageButtons::Ok);
  }
  // A refused choice is reported, but the dialog still closes, so the player isn't held in it.
  return true;
}

}  // namespace wyrm
