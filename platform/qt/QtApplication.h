#pragma once

class QApplication;

namespace wyrm {

// What the desktop learns about the program: its name, its desktop entry and its icon.
void SetUpApplication(QApplication& app);

}  // namespace wyrm
