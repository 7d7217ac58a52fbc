// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include "boards/SetFiles.h"
#include "platform/FileStore.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/BoardSetCommands.h"

namespace wyrm {
namespace {

// The file dialog gives a name typed without an extension the pattern's ".set", while the
// set's file may have it in another letter case, as "Dup.Set" (what Create makes) for "Dup".
// So a chosen NAME.set opens the set NAME by the rule for typed names; a name spelled
// otherwise is the file the player named.
std::string ChosenSetFile(FileStore& files, std::string path) {
  const std::string_view extension = kSetPattern.substr(1);
  auto slash = path.find_last_of('/');
  std::string_view folder =
      slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash + 1);
  std::string_view last = std::string_view(path).substr(folder.size());
  if (!last.ends_with(extension)) return path;
  last.remove_suffix(extension.size());
  return TypedSetFile(files, folder, last);
}

}  // namespace

void BoardSetCommands::OpenBoardSet() {
  OpenSet(true);
}

void BoardSetCommands::OpenBoardSetQuietly(const std::string& path) {
  game_.NameSetFile(path);
  OpenSet(false);
}

void BoardSetCommands::OpenSet(bool ask) {
  const LoadedSet& loaded = game_.loaded;
  // An empty set gets what its file holds, so nothing of it waits to be written back.
  if (loaded.Boards.Count() == 0) {
    game_.MarkSetUnwritten(false);
    file_.ForgetChanges();
  }
  const std::string previous = loaded.SetPath;
  bool cancelled = false;
  if (ask) {
    std::optional<std::string> chosen = platform_.dialogs.OpenFile(kSetPattern);
    cancelled = !chosen.has_value();
    game_.NameSetFile(cancelled ? std::string(kSetPattern)
                                : ChosenSetFile(platform_.files, std::move(*chosen)));
  }

  if (!cancelled) {
    if (FileError why; !file_.Load(loaded.SetPath, &why)) {
      // A set that is there but cannot be held is not called missing; one missing behind a
      // symbolic link is told where the link leads.
      if (why.kind == FileError::Kind::TooLarge)
        window_.ShowError(
            Format(Tr("Cannot open the board set %1: %2."), loaded.SetPath, why.reason),
            text::kErrorCaption);
      else if (why.kind == FileError::Kind::NotFound && why.reason != kNoSuchFile)
        window_.ShowError(
            Format(Tr("Cannot find the board set %1: %2."), loaded.SetPath, why.reason),
            text::kErrorCaption);
      else
        window_.ShowError(Tr(text::kCannotFindSet), text::kOldErrorCaption);
      // The previous set may be gone as well (no default set at start-up, a new set never
      // saved, or the pattern itself); the set then simply stays as it is.
      file_.Load(previous);
      game_.NameSetFile(previous);
    }
  } else if (loaded.SetLoaded) {
    file_.Load(previous);
    game_.NameSetFile(previous);
  }

  menu_.SetOpened(game_.SetOpened());
}

}  // namespace wyrm
