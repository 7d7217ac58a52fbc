// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, then the program qt/QtProgram.h puts together. With qt/ the
// one place that sees the toolkit.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "posix/Format.h"
#include "posix/ProcessLimits.h"
#include "posix/Translation.h"
#include "qt/QtApplication.h"
#include "qt/QtGameApplication.h"
#include "qt/QtProgram.h"
#include "resources/AboutText.h"

namespace {

constexpr const char* kUsage = wyrm::TrNoop(
    "Usage: wyrmpath [--help] [--version] [--replay FILE]\n"
    "\n"
    "WyrmPath, a snake game. Steer with the arrow keys or the mouse buttons, eat the apples\n"
    "before the timer bar runs out and leave each board by its exit.\n"
    "\n"
    "The game works in the folder it is started in: board sets (*.set, the default\n"
    "standard.set), the score table topScore.scr and saved games (*.sav) live there.\n"
    "\n"
    "  -h, --help       show this text and exit\n"
    "  --version        show the version and exit\n"
    "  --replay FILE    watch the game in the replay FILE\n");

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
  std::fprintf(stderr, "wyrmpath: %.*s\n%s\n", static_cast<int>(what.size()), what.data(),
               wyrm::Tr("Try 'wyrmpath --help'.").c_str());
  return kUsageError;
}

// Nothing but the options: anything else would be ignored, and the player would think it
// did something. A session manager that restarts the game adds Qt's own "-session ID". The
// replay to watch, if any, is set in `replay`.
int RefuseArguments(int argc, char** argv, std::optional<std::string>& replay) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-session" && i + 1 < argc) {
      ++i;
      continue;
    }
    if (arg == "--replay") {
      if (i + 1 >= argc || replay) return UsageError(wyrm::Tr("--replay takes one replay file"));
      replay = argv[++i];
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-')
      return UsageError(wyrm::Format(wyrm::Tr("unknown option %1"), arg));
    return UsageError(wyrm::Format(
        wyrm::Tr("unexpected argument %1 (the game opens its board sets from the Play menu)"),
        arg));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  wyrm::SetUpTranslations();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(wyrm::Tr(kUsage).c_str(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("wyrmpath %.*s\n%s", static_cast<int>(wyrm::about::kVersion.size()),
                  wyrm::about::kVersion.data(), wyrm::Tr(wyrm::about::kLicence).c_str());
      return 0;
    }
  }
  std::optional<std::string> replay;
  if (int refused = RefuseArguments(argc, argv, replay)) return refused;
  if (!DisplayAvailable()) {
    std::fprintf(
        stderr, "wyrmpath: %s\n",
        wyrm::Tr("no display found; start it on a desktop, or set QT_QPA_PLATFORM=offscreen")
            .c_str());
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
    if (replay) program.game.WatchReplayFile(*replay);
    int status = app.Run();
    return status != 0 ? status : program.ExitStatus();
  } catch (const std::bad_alloc&) {
    std::fputs("wyrmpath: out of memory\n", stderr);
    return wyrm::kOutOfMemoryStatus;
  }
}
