// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"
#include "platform/Keys.h"

namespace wyrm {

// What the player answered a message box with.
enum class Answer { Ok, Cancel, Yes, No };

// The answers a message box offers, and the one Enter gives at first (DefaultAnswer). Where
// one answer loses the player's work, the default is the one that keeps it.
// OkCancel: Ok is the default, Escape answers Cancel.
// LosingOkCancel, where Ok loses work (a set's unsaved changes, a file replaced): Cancel is
// the default and Escape answers it too.
// YesNo: No is the default, and Escape answers it.
// SaveDiscardCancel, the question about unsaved work: Save answers Yes (the default), Discard
// No, Cancel (and Escape) Cancel; the game names the three in its own words.
// RetryDiscardCancel, the question about changes that could not be written as the game
// closes: Retry answers Yes (the default), Discard No, Cancel (and Escape) Cancel; named in
// the game's words too.
enum class MessageButtons {
  Ok,
  OkCancel,
  LosingOkCancel,
  YesNo,
  SaveDiscardCancel,
  RetryDiscardCancel
};

constexpr Answer DefaultAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return Answer::Ok;
    case MessageButtons::LosingOkCancel:
      return Answer::Cancel;
    case MessageButtons::YesNo:
      return Answer::No;
    case MessageButtons::SaveDiscardCancel:
    case MessageButtons::RetryDiscardCancel:
      return Answer::Yes;
  }
  return Answer::Ok;
}

// How a template dialog ended: accepted by its Ok, or rejected (Escape, the close box, or a
// button that goes back).
enum class DialogResult { Accepted, Rejected };

// What a running template dialog lets its controller do.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  virtual void SetControlText(int id, std::string_view text) = 0;
  // What a screen reader says of control `id` after its name (an arrow button's "board 2").
  // It hears the words when they change, and again when a press leaves them as they were.
  virtual void DescribeControl(int id, std::string_view description) = 0;
  // The keyboard goes to control `id`.
  virtual void FocusControl(int id) = 0;
  // The choice a Choice control shows, by its index among the template's choices.
  virtual void SetChoice(int id, int index) = 0;
  virtual int ChoiceOf(int id) const = 0;
  // Ends the dialog; the run returns `result` once the controller's handler has returned.
  virtual void Done(DialogResult result) = 0;
  void Accept() { Done(DialogResult::Accepted); }
  void Reject() { Done(DialogResult::Rejected); }
  // A message box owned by this dialog; answers as Dialogs::ShowMessage does.
  virtual Answer ShowMessage(std::string_view text, std::string_view caption,
                             MessageButtons buttons) = 0;
  virtual void Beep() = 0;
};

// The behaviour behind a template dialog. The platform calls OnInit once the controls exist,
// OnButton for every push button but the accepting one (kAcceptButton), and CanClose when
// that is pressed, or Enter in a dialog whose default button it is or that has none: a yes
// accepts the dialog. Escape and the close box reject it and ask nothing. A dialog with
// choices or key fields hears the player change a choice (OnChoice) and press a key in a key
// field (OnKey, with the modifiers held: Alt only where no label took it).
class DialogController {
 public:
  virtual ~DialogController() = default;
  virtual void OnInit(DialogHost& host) = 0;
  virtual void OnButton(int id, DialogHost& host) = 0;
  virtual bool CanClose(DialogHost& host) = 0;
  virtual void OnChoice(int /*id*/, DialogHost& /*host*/) {}
  virtual void OnKey(int /*id*/, Key /*key*/, Modifiers /*held*/, DialogHost& /*host*/) {}
};

// Modal services owned by the game window. Each returns once the player has answered.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual void Beep() = 0;
  // Whether the beeps of every error and question sound, as the player prefers; on at first.
  virtual void SetSoundOn(bool on) = 0;

  // Shows a message box and returns the player's answer: Ok or Cancel (a plain Ok box
  // always Ok), Yes or No.
  virtual Answer ShowMessage(std::string_view text, std::string_view caption,
                             MessageButtons buttons) = 0;

  // A question answered by one of `choices`, buttons in the game's own words (at most four):
  // returns the index of the one chosen. Enter chooses `preferred` at first; Escape and the
  // close box choose `back`.
  virtual std::size_t Choose(std::string_view text, std::string_view caption,
                             std::span<const std::string> choices, std::size_t preferred,
                             std::size_t back) = 0;

  // The file-open dialog showing files that match `pattern` (for example "*.set", matched
  // without regard to letter case). Returns the chosen path exactly as chosen, a name typed
  // without an extension given the pattern's, or nothing when cancelled. The file need not
  // exist.
  virtual std::optional<std::string> OpenFile(std::string_view pattern) = 0;
  // The file-save dialog: the same, but asking where to write. It asks nothing of a file
  // that is there already; the game does.
  virtual std::optional<std::string> SaveFile(std::string_view pattern) = 0;

  // The text-input dialog: shows `initial` for editing. It takes at most `maxLength`
  // characters, each one that Windows-1252 holds (the names go into single-byte fields), and
  // tells the player when it refuses one. Returns the text (UTF-8) on Ok, nothing on Cancel.
  virtual std::optional<std::string> InputText(std::string_view title, std::string_view prompt,
                                               std::string_view initial, int maxLength) = 0;

  // Runs a template dialog modally and returns how it ended.
  virtual DialogResult RunDialog(const DialogTemplate& dialog, DialogController& controller) = 0;
};

}  // namespace wyrm
