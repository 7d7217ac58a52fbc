// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// Keeps the keyboard's past out of every dialog and message box of the program. A key pressed
// before a box first showed (by the key event's own time: keys typed while the window stood
// frozen in a wait) and the keyboard's repeat of a key that was already down when it opened (a
// Return held on the menu item that opened it) do not answer the box: Return, Space, Escape
// and the buttons' letters all wait for a fresh press. Every QDialog is such a box. Installed
// once on the application; calling it again does nothing.
void InstallFreshInputGuard();

}  // namespace wyrm
