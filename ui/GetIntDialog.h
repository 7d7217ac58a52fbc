// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "platform/Dialogs.h"

namespace wyrm {

// The "Select Integer" dialog of Add Board: one number, stepped with "<" and ">" within 1 to
// 100, taken with "Ok" or Enter; the keyboard starts on "Ok", and each button says the number
// to a screen reader. It records whether it was taken, so a dialog closed any
// other way (Escape, the close box) is never read as a board number.
class GetIntDialog : public DialogController {
 public:
  explicit GetIntDialog(std::int16_t value) : Value(value) {}

  void OnInit(DialogHost& host) override;
  void OnButton(int id, DialogHost& host) override;
  // The dialog has no accepting button: this is Enter, which takes the number shown as "Ok"
  // does.
  bool CanClose(DialogHost&) override { return Accepted = true; }

  std::int16_t Value;
  bool Accepted = false;

 private:
  void Show(DialogHost& host) const;
};

// Runs the dialog on `offer`; the chosen number, or nothing when it was cancelled.
std::optional<std::int16_t> AskBoardNumber(Dialogs& dialogs, std::int16_t offer);

}  // namespace wyrm
