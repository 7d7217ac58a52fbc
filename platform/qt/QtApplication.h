#pragma once

class QApplication;

namespace wyrm {

// Settings the toolkit reads as it starts, so called before the QApplication is made.
void PrepareToolkit();

// What the desktop learns about the program: its name, its desktop entry and its icon.
void SetUpApplication(QApplication& app);

}  // namespace wyrm
