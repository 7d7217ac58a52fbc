// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace wyrm {

// A modal dialog built from one of the game's dialog templates. Sizes and positions are in
// dialog units of the dialog's font (a quarter of its average character width across, an
// eighth of its height down); the dialog sits relative to its owner's client area. The
// accepting button asks the controller's close check, the others go to the controller; Enter
// presses the button that has the keyboard, else the default button (or, when there is none,
// asks the close check as the accepting button does); Escape and the close box reject the
// dialog.
//
// The template is written in English, and its sizes fit the English texts. A text shown in
// its place (a translation) that is longer makes its control grow to it: a one-line text or
// a button across, a wrapping text down. What lies to the right of the grown edge, or below
// it, moves by as much, what spans the edge (a frame, a button under two columns) stretches
// with it, and the dialog grows last.
class QtTemplateDialog : public QDialog, public DialogHost {
  Q_OBJECT

 public:
  // What the player reads in place of a template's written English text (its caption, its
  // controls' texts); empty: the English itself.
  using ShownText = std::function<std::string(std::string_view english)>;

  QtTemplateDialog(QWidget* owner, QPoint ownerClientOrigin, const DialogTemplate& dialog,
                   DialogController& controller, const ShownText& shown = {});

  // Lets the controller set up, runs the dialog modally and returns how it ended.
  DialogResult Run();

  void SetControlText(int id, std::string_view text) override;
  void DescribeControl(int id, std::string_view description) override;
  void FocusControl(int id) override;
  void SetChoice(int id, int index) override;
  int ChoiceOf(int id) const override;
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
  void AddControl(const ControlTemplate& control, const QString& text, const QStringList& choices);
  // Places the controls at their written rectangles, grown where their texts need more.
  void LayOut();
  void Pressed(int id);

  // A control as the template places it, in pixels of this dialog's units.
  struct Placed {
    ControlKind kind;
    QWidget* widget;
    QRect written;
  };
  int IconInset(const Placed& text) const;

  DialogController& controller_;
  int baseX_ = 8;
  int baseY_ = 16;
  QSize writtenSize_;
  std::vector<Placed> placed_;
  std::map<int, QWidget*> items_;
  std::map<const ControlTemplate*, QLabel*> labels_;  // the labels of fields
  QPushButton* defaultButton_ = nullptr;
  std::optional<DialogResult> result_;
  bool running_ = false;
  bool settingChoice_ = false;
  std::map<const QWidget*, QString> widest_;  // the longest name each key field shows
};

}  // namespace wyrm
