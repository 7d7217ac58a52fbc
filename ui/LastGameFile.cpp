// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LastGameFile.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "boards/FileNames.h"
#include "game/ReplayFile.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/ErrorReport.h"

namespace wyrm {
namespace {

constexpr std::string_view kReplayExtension = kReplayPattern.substr(1);

// Whole or not at all; the player is told of a failure, and the game goes on.
void WriteReplay(const Platform& platform, const std::string& path, const GameRecord& record) {
  FileError error;
  try {
    error = platform.files.WriteFile(path, EncodeReplay(record));
  } catch (const std::bad_alloc&) {
    error = {FileError::Kind::WriteFailed, Tr(text::kNoMemoryToWrite)};
  }
  if (error)
    ShowError(platform.dialogs, Format(Tr("Cannot save the replay to %1: %2"), path, error.reason),
              text::kErrorCaption);
}

}  // namespace

void WriteLastGameFile(const Platform& platform, const std::string& folder,
                       const GameRecord& record) {
  WriteReplay(platform, PathInHome(folder, kLastGameFileName, ""), record);
}

void SaveReplayAs(const Platform& platform, const GameRecord& record) {
  std::optional<std::string> chosen = platform.dialogs.SaveFile(kReplayPattern);
  if (!chosen) return;
  std::string path = std::move(*chosen);
  // Save Replay makes replay files only, so a name typed for a board set, the top scores or
  // a saved game never replaces one of them; a new name gets the replay's extension.
  if (!EndsInExtension(path, kReplayExtension)) {
    if (platform.files.Exists(path))
      return ShowError(platform.dialogs,
                       Format(Tr("Cannot save the replay to %1: a replay is saved only to a file "
                                 "whose name ends in \"%2\"."),
                              path, kReplayExtension),
                       text::kErrorCaption);
    path += kReplayExtension;
  }
  if (platform.files.Exists(path) &&
      platform.dialogs.ShowMessage(Format(Tr("The replay %1 exists already. Replace it?"), path),
                                   text::kMessageCaption,
                                   MessageButtons::LosingOkCancel) != Answer::Ok)
    return;
  WriteReplay(platform, path, record);
}

}  // namespace wyrm
