// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"

namespace wyrm {

inline constexpr int kIdOk = 1;      // end code of an accepted dialog, and the Ok button's id
inline constexpr int kIdCancel = 2;  // end code of Escape and the close box
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// The answers a message box offers. YesNo: No is the default, and Escape answers it.
// SaveDiscardCancel, the question about unsaved work: Save answers kIdYes, Discard kIdNo,
// Cancel (and Escape) kIdCancel; the game names the three in its own words.
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDiscardCancel };

// What a running template dialog lets its controller do.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  virtual void SetItemText(int id, std::string_view text) = 0;
  // Ends the dialog; the run returns `code` once the controller's handler has returned.
  virtual void EndDialog(int code) = 0;
  // A message box owned by this dialog; returns the answer as Dialogs::MessageBox does.
  virtual int MessageBox(std::string_view text, std::string_view caption,
                         MessageButtons buttons) = 0;
  virtual void Beep() = 0;
};

// The behaviour behind a template dialog. The platform calls OnInit once the controls exist,
// OnButton for every push button but id 1, and CanClose when button 1 is pressed, or Enter in
// a dialog whose default button is 1 or that has none: a yes ends the dialog with code 1.
// Escape and the close box end it with code 2 and ask nothing.
class DialogController {
 public:
  virtual ~DialogController() = default;
  virtual void OnInit(DialogHost& host) = 0;
  virtual void OnButton(int id, DialogHost& host) = 0;
  virtual bool CanClose(DialogHost& host) = 0;
};

// Modal services owned by the game window. Each returns once the player has answered.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void Beep() = 0;

  // Returns the answer: kIdOk or kIdCancel (a plain Ok box always kIdOk), kIdYes or kIdNo.
  virtual int MessageBox(std::string_view text, std::string_view caption,
                         MessageButtons buttons) = 0;

  // The file-open dialog showing files that match `pattern` (for example "*.set", matched
  // without regard to letter case). Returns the chosen path exactly as chosen, a name typed
  // without an extension given the pattern's, or nothing when cancelled. The file need not
  // exist.
  virtual std::optional<std::string> OpenFile(std::string_view pattern) = 0;

  // The text-input dialog: shows `initial` for editing. It takes at most `maxLength`
  // characters, each one that Windows-1252 holds (the names go into single-byte fields), and
  // tells the player when it refuses one. Returns the text (UTF-8) on Ok, nothing on Cancel.
  virtual std::optional<std::string> InputText(std::string_view title, std::string_view prompt,
                                               std::string_view initial, int maxLength) = 0;

  // Runs a template dialog modally and returns its end code.
  virtual int RunDialog(const DialogTemplate& dialog, DialogController& controller) = 0;
};

}  // namespace wyrm
