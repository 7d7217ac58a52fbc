// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace wyrm {

// A dialog described the way its resource template lays it out, in dialog units: a quarter
// of the dialog font's average character width across, an eighth of its height down.
enum class ControlKind {
  DefaultButton,
  Button,
  StaticCentered,
  StaticLeft,
  StaticLeftWrapping,
  StaticRight,
  EditReadOnlyRight,
  EditReadOnlyCentered,
  Icon,
  BlackFrame,
  // One of a few choices, shown and chosen in a drop-down list (its `choices`); the
  // controller sets and reads the index (DialogHost::SetChoice, ChoiceOf) and hears a change
  // (DialogController::OnChoice).
  Choice,
  // A field that shows a key's name and takes the next key pressed in it, but Tab, Return and
  // Escape, which keep their meaning in the dialog: the controller hears it
  // (DialogController::OnKey) and shows what it makes of it (DialogHost::SetControlText).
  KeyField,
};

// The id of a template's accepting button (its Ok): pressing it asks the controller whether
// the dialog may close, and a yes accepts it.
inline constexpr int kAcceptButton = 1;

struct ControlTemplate {
  int id = 0;  // 0 for controls nobody addresses
  ControlKind kind = ControlKind::StaticLeft;
  std::string_view text;  // for an Icon: the icon's resource name
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // For a field the game writes numbers into: the widest text it can be given. The field is
  // made at least wide enough to show it whole, whatever the font.
  std::string_view widest = {};
  // What a screen reader calls the control where its text does not say it ("<" is "Previous
  // board"); empty: its text.
  std::string_view name = {};
  // For a static text: the id of the control it is the label of.
  int labelFor = 0;
  // For a Choice: its choices, in order, as the player reads them.
  std::span<const std::string_view> choices = {};
};

struct DialogTemplate {
  std::string_view name;
  std::string_view caption;
  std::string_view fontFace;  // empty: the system font
  int fontPoints = 0;
  int x = 0;  // relative to the owner's client area
  int y = 0;
  int width = 0;
  int height = 0;
  std::span<const ControlTemplate> controls;
};

}  // namespace wyrm
