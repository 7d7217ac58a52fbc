// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace wyrm {

// Settings the toolkit reads as it starts, so called before the QApplication is made. Until
// SetUpApplication, a toolkit that cannot reach its display ends the program with one line
// on stderr and exit code 1 instead of aborting.
void PrepareToolkit();

// Called once the QApplication is made. What the desktop learns about the program: its name
// and its desktop entry (the icon follows the main window's first frame).
void SetUpApplication(QApplication& app);

}  // namespace wyrm
