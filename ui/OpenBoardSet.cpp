// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include "boards/SetFiles.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"
#include "ui/MenuStates.h"

namespace wyrm {
namespace {

// The old dialog gave a typed name without an extension the pattern's ".set"; ours returns
// the name as typed, so that is done here, by the rule that finds any set by its name.
std::string WithSetExtension(FileStore& files, std::string path) {
  auto slash = path.find_last_of('/');
  std::string_view folder =
      slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash + 1);
  std::string_view last = std::string_view(path).substr(folder.size());
  if (last.find('.') != std::string_view::npos) return path;
  return FindSetFile(files, folder, last).path;
}

}  // namespace

void GameWindow::OpenBoardSet() {
  OpenSet(true);
}

void GameWindow::OpenBoardSetQuietly(const std::string& path) {
  LoadedSet& loaded = game_.loaded;
  loaded.SetPath = path;
  OpenSet(false);
}

void GameWindow::OpenSet(bool ask) {
  LoadedSet& loaded = game_.loaded;
  // An empty set gets what its file holds, so nothing of it waits to be written back.
  if (loaded.Boards.Count() == 0) {
    loaded.SetUnwritten = false;
    SetChanges.clear();
    SetReplacesFile = false;
  }
  const std::string previous = loaded.SetPath;
  bool cancelled = false;
  if (ask) {
    std::optional<std::string> chosen = platform_.dialogs.OpenFile(kSetPattern);
    cancelled = !chosen.has_value();
    loaded.SetPath = cancelled ? std::string(kSetPattern)
                               : WithSetExtension(platform_.files, std::move(*chosen));
  }

  if (!cancelled) {
    if (FileError why; !LoadBoardSet(loaded.SetPath, &why)) {
      // A set that is there but cannot be held is not called missing.
      if (why.kind == FileError::Kind::TooLarge)
        ShowError("Cannot open the board set " + loaded.SetPath + ": " + why.reason + ".",
                  text::kErrorCaption);
      else
        ShowError(text::kCannotFindSet, text::kOldErrorCaption);
      // The previous set may be gone as well (no default set at start-up, a new set never
      // saved, or the pattern itself); the set then simply stays as it is.
      LoadBoardSet(previous);
      loaded.SetPath = previous;
    }
  } else if (loaded.SetLoaded) {
    LoadBoardSet(previous);
    loaded.SetPath = previous;
  }

  if (loaded.Boards.Count() > 0) {
    loaded.SetLoaded = true;
    loaded.CurrentBoard = loaded.StartBoard = loaded.ShownBoard = loaded.Boards.At(0);
    ApplyMenuChange(*this, menu_change::kSetOpenedWithBoards);
  } else {
    loaded.SetLoaded = false;
    loaded.CurrentBoard = loaded.StartBoard = loaded.ShownBoard = nullptr;
    ApplyMenuChange(*this, menu_change::kSetOpenedEmpty);
  }
}

}  // namespace wyrm
