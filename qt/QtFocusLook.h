// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// Makes the button that has the keyboard look other than the default button in every window
// of the program, in any colours the desktop gives: the default keeps the style's own frame,
// the focused button gets a dotted line inside it in the colour of its text, from the moment
// it has the keyboard (not only once Tab was pressed). The style's own focus frame is the
// same as its default frame, so a keyboard player could not tell which button Enter presses.
// Installed once on the application; calling it again does nothing.
void InstallFocusLook();

}  // namespace wyrm
