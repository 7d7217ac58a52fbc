// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <optional>

#include "platform/Dialogs.h"

namespace wyrm {

// A modal dialog built from one of the game's dialog templates. Sizes and positions are in
// dialog units of the dialog's font (a quarter of its average character width across, an
// eighth of its height down); the dialog sits relative to its owner's client area. The
// accepting button asks the controller's close check, the others go to the controller; Enter
// presses the button that has the keyboard, else the default button (or, when there is none,
// asks the close check as the accepting button does); Escape and the close box reject the
// dialog.
class QtTemplateDialog : public QDialog, public DialogHost {
  Q_OBJECT

 public:
  QtTemplateDialog(QWidget* owner, QPoint ownerClientOrigin, const DialogTemplate& dialog,
                   DialogController& controller);

  // Lets the controller set up, runs the dialog modally and returns how it ended.
  DialogResult Run();

  void SetControlText(int id, std::string_view text) override;
  void DescribeControl(int id, std::string_view description) override;
  void FocusControl(int id) override;
  void Done(DialogResult result) override;
  Answer ShowMessage(std::string_view text, std::string_view caption,
                     MessageButtons buttons) override;
  void Beep() override;

  // Pixels of a horizontal and a vertical dialog-unit measure.
  int UnitsToX(int units) const;
  int UnitsToY(int units) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void AddControl(const ControlTemplate& control);
  void Pressed(int id);

  DialogController& controller_;
  int baseX_ = 8;
  int baseY_ = 16;
  std::map<int, QWidget*> items_;
  std::map<const ControlTemplate*, QLabel*> labels_;  // the labels of fields
  QPushButton* defaultButton_ = nullptr;
  std::optional<DialogResult> result_;
  bool running_ = false;
};

}  // namespace wyrm
