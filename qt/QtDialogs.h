// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace wyrm {

class QtMainWindow;

// The game window's modal services on the desktop: message boxes, beeps, the file-open
// dialog, a one-line text input and the dialogs made from the game's templates, each owned by
// the window of the game's that has the keyboard (the main window, the editor, the top
// scores), which has it back when the dialog ends (FocusReturn). Each runs a nested event
// loop, so the game's timer keeps ticking.
class QtDialogs : public Dialogs {
 public:
  // Puts the guard against stale keys on every box of the program (QtFreshInput).
  explicit QtDialogs(QtMainWindow& owner);

  void Beep() override;
  void SetSoundOn(bool on) override;
  Answer ShowMessage(std::string_view text, std::string_view caption,
                     MessageButtons buttons) override;
  std::size_t Choose(std::string_view text, std::string_view caption,
                     std::span<const std::string> choices, std::size_t preferred,
                     std::size_t back) override;
  std::optional<std::string> OpenFile(std::string_view pattern) override;
  std::optional<std::string> SaveFile(std::string_view pattern) override;
  std::optional<std::string> InputText(std::string_view title, std::string_view prompt,
                                       std::string_view initial, int maxLength) override;
  DialogResult RunDialog(const DialogTemplate& dialog, DialogController& controller) override;

  // The program ends with no one to ask (a signal, or a session end that allows no
  // questions): from now on each question is answered at once with no (cancelled, or
  // unsaved work not saved; the question about changes not written goes back, for the end's
  // own retries), and a message goes to standard error instead of a box.
  void AnswerAlone() { alone_ = true; }
  // Whether one of these dialogs is open, its nested event loop still running.
  bool QuestionOpen() const { return open_ > 0; }

 private:
  // The file dialog, to open a file or to save one.
  std::optional<std::string> ChooseFile(std::string_view pattern, bool save);
  // Counts a dialog open for as long as it runs.
  struct Open {
    explicit Open(int& count) : count_(++count) {}
    ~Open() { --count_; }
    int& count_;
  };

  QtMainWindow& owner_;
  bool alone_ = false;
  int open_ = 0;
};

// A message box owned by `owner`, or by the window owned by it that has the keyboard, which
// has it back when the box ends; answers as Dialogs::ShowMessage does.
Answer RunMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                     MessageButtons buttons);

}  // namespace wyrm
