// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the program qt/QtProgram.h puts together. With qt/ the
// one place that sees the toolkit.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "posix/ProcessLimits.h"
#include "qt/QtApplication.h"
#include "qt/QtGameApplication.h"
#include "qt/QtProgram.h"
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
    "  -h, --help  show this text and exit\n"
    "  --version   show the version and exit\n";

// 2 for a command line that makes no sense, as wyrmset has it.
constexpr int kUsageError = 2;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Qt aborts when it finds no display; say it plainly instead. A platform named in
// QT_QPA_PLATFORM is Qt's to find.
bool DisplayAvailable() {
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

int UsageError(std::string_view what) {
  std::fprintf(stderr, "wyrmpath: %.*s\nTry 'wyrmpath --help'.\n", static_cast<int>(what.size()),
               what.data());
  return kUsageError;
}

// Nothing but the two options: anything else would be ignored, and the player would think
// it did something. A session manager that restarts the game adds Qt's own "-session ID".
int RefuseArguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-session" && i + 1 < argc) {
      ++i;
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option " + std::string(arg));
    return UsageError("unexpected argument " + std::string(arg) +
                      " (the game opens its board sets from the Play menu)");
  }
  return 0;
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
  if (int refused = RefuseArguments(argc, argv)) return refused;
  if (!DisplayAvailable()) {
    std::fputs(
        "wyrmpath: no display found; start it on a desktop, or set QT_QPA_PLATFORM=offscreen\n",
        stderr);
    return 1;
  }

  wyrm::RaiseOpenFileLimit();
  wyrm::IgnoreFileSizeSignal();
  wyrm::PrepareToolkit();
  // Out of memory before the event loop runs there is nothing of the player's to write yet.
  try {
    wyrm::QtGameApplication app(argc, argv);
    wyrm::SetUpApplication(app);

    wyrm::QtProgram program;
    app.SetOrderlyEnd([&program] { program.ends.End(false); });
    program.Start();
    int status = app.Run();
    return status != 0 ? status : program.ExitStatus();
  } catch (const std::bad_alloc&) {
    std::fputs("wyrmpath: out of memory\n", stderr);
    return wyrm::kOutOfMemoryStatus;
  }
}
