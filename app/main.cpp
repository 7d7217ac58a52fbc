// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the one place besides platform/ that sees the toolkit.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/ProcessLimits.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtProgram.h"
#include "resources/AboutText.h"

namespace {

constexpr const char* kUsage =
    "Usage: wyrmpath [--help] [--version]\n"
    "\n"
    "WyrmPath, a snake game. Steer with the arrow keys or the mouse buttons, eat the apples\n"
    "before the timer bar runs out and leave each board by its exit.\n"
    "\n"
    "The game works in the folder it is started in: board sets (*.set, the default\n"
    "standard.set), the score table topScore.scr and saved games (*.sav) live there.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Qt aborts when it finds no display; say it plainly instead. A platform named on the command
// line (-platform offscreen) or in QT_QPA_PLATFORM is Qt's to find.
bool DisplayAvailable(int argc, char** argv) {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=")) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("wyrmpath %.*s\n%.*s", static_cast<int>(wyrm::about::kVersion.size()),
                  wyrm::about::kVersion.data(), static_cast<int>(wyrm::about::kLicence.size()),
                  wyrm::about::kLicence.data());
      return 0;
    }
  }
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "wyrmpath: no display found; start it on a desktop, or set QT_QPA_PLATFORM=offscreen\n",
        stderr);
    return 1;
  }

  wyrm::RaiseOpenFileLimit();
  wyrm::PrepareToolkit();
  QApplication app(argc, argv);
  wyrm::SetUpApplication(app);

  wyrm::QtProgram program;
  program.Start();
  app.exec();
  return 0;
}
