// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SavedGames.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "boards/BoardSetFile.h"
#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "boards/SetName.h"
#include "boards/Windows1252.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/ErrorReport.h"
#include "ui/PendingRecord.h"

namespace wyrm {
namespace {

using text::kErrorCaption;
// A saved game is 53 bytes; a file much larger is not one and is not read into memory.
constexpr std::size_t kMaxSavedGameFileSize = 64 * 1024;

// A name read from a file or typed by the player, fit to stand in a message.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

bool SamePath(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

// A saved game names its set only by the short name and is resumed on the set of that name
// in the game's folder, so it can be saved only on a set that this name finds again, and
// finds alone.
std::optional<std::string> SetCannotBeNamed(FileStore& files, const std::string& folder,
                                            const std::string& setPath) {
  std::string name = SetNameOfPath(setPath);
  if (IsValidName(name)) {
    SetFile file = FindSetFile(files, folder, name);
    if (file.matches <= 1 && SamePath(file.path, setPath)) return std::nullopt;
    if (file.matches > 1)
      return Format(Tr("This game cannot be saved. %1"), SeveralSetFiles(folder, name));
  }
  return Format(Tr("This game cannot be saved: a saved game finds its board set again by a name "
                   "of 1 to 8 letters, digits, \"_\" or \"-\" with \".set\" in %1, and %2 is not "
                   "such a file."),
                folder, setPath);
}

// Why a record read from a file cannot be resumed, before anything is changed for it.
std::optional<std::string> RecordProblem(const SavedGame& saved) {
  if (std::find(saved.SetName.begin(), saved.SetName.end(), '\0') == saved.SetName.end())
    return Tr("its board set name is damaged.");
  std::string setName = FieldText(saved.SetName);
  if (auto problem = NameProblem(setName))
    return Format(Tr("its board set name \"%1\" cannot be a file name. %2"),
                  Printable(Windows1252ToUtf8(setName)), *problem);
  if (saved.Level < 1 || saved.Level > 10)
    return Format(Tr("its level %1 is not between 1 and 10."), saved.Level);
  if (saved.Lives < 0) return Format(Tr("it holds no lives (%1)."), saved.Lives);
  // A game's clock only counts up from 0; a time below it comes from no game.
  if (saved.Time < 0) return Format(Tr("its playing time %1 seconds is below 0."), saved.Time);
  return std::nullopt;
}

}  // namespace

SavedGames::SavedGames(const Platform& platform, Game& game, CommandMenu& menu,
                       const ScoreBook& scores, SavedGameHost& host)
    : platform_(platform), game_(game), menu_(menu), scores_(scores), host_(host) {}

void SavedGames::RefuseResume(const std::string& savedPath, const std::string& reason) {
  ShowError(platform_.dialogs, Format(Tr("Cannot resume the saved game %1: %2"), savedPath, reason),
            kErrorCaption);
}

void SavedGames::ReopenQuietly(const std::string& path) {
  game_.ForgetSet();
  host_.OpenBoardSetQuietly(path);
}

// The new set's file is looked at first, and the loaded set is released only once it has been
// written back, so a game that cannot be resumed leaves the player with the set they had.
bool SavedGames::SwitchToSavedSet(const std::string& path, std::int16_t boardNumber,
                                  const std::string& savedPath) {
  if (host_.EditorBlocksSetChange()) return false;
  std::string missingBoard = Format(Tr("the board set %1 holds no board %2."), path, boardNumber);

  bool holdsBoard = false;
  try {
    FileBytes file = platform_.files.ReadFile(path, kMaxBoardSetFileSize);
    if (file.error) {
      RefuseResume(savedPath,
                   Format(Tr("its board set %1 cannot be opened (%2)."), path, file.error.reason));
      return false;
    }
    DecodedBoards boards = DecodeBoardSet(file.bytes);
    holdsBoard =
        std::any_of(boards.boards.begin(), boards.boards.end(),
                    [boardNumber](const auto& board) { return board->Number == boardNumber; });
  } catch (const std::bad_alloc&) {
    RefuseResume(savedPath, Format(Tr("its board set %1 cannot be opened (%2)."), path,
                                   Tr(text::kSetTooLargeForTheMemory)));
    return false;
  }
  if (!holdsBoard) {
    RefuseResume(savedPath, missingBoard);
    return false;
  }

  const LoadedSet& loaded = game_.loaded;
  bool wasLoaded = loaded.SetLoaded;
  std::string previous = loaded.SetPath;
  if (wasLoaded && !host_.WriteBackBoardSet()) {
    RefuseResume(
        savedPath,
        Format(Tr("the board set %1 stays loaded, as it could not be written back."), previous));
    return false;
  }
  menu_.SavedSetReopening();
  ReopenQuietly(path);
  if (loaded.SetLoaded && loaded.Boards.FindNumber(boardNumber)) return true;

  // The file changed since it was looked at: go back to the set the player had.
  if (wasLoaded) ReopenQuietly(previous);
  RefuseResume(savedPath, missingBoard);
  return false;
}

void SavedGames::OfferSaveGame() {
  const std::string& folder = host_.GameFolder();
  // A game that cannot be saved is not offered for saving: the player is told why, at the
  // moment the stop would have asked.
  if (auto problem = SetCannotBeNamed(platform_.files, folder, game_.loaded.SetPath))
    return ShowError(platform_.dialogs, *problem, kErrorCaption);
  if (platform_.dialogs.ShowMessage(Tr(text::kSaveThisGame), text::kMessageCaption,
                                    MessageButtons::OkCancel) != Answer::Ok)
    return;
  if (!game_.loaded.CurrentBoard) return;

  BuildPendingRecord(pending_, game_);
  // A name that cannot make a file name is refused and asked for again, until the player
  // gives a good one or cancels.
  for (;;) {
    auto name = platform_.dialogs.InputText(text::kDataEntryCaption, Tr(text::kEnterGameName), "",
                                            static_cast<int>(kMaxNameLength));
    if (!name) return;
    if (auto problem = NameProblem(*name)) {
      ShowError(platform_.dialogs,
                Format(Tr("Cannot save the game as \"%1\". %2"), Printable(*name), *problem),
                kErrorCaption);
      continue;
    }
    // The game goes only into the file; the typed name is the file's name.
    std::string path = PathInHome(folder, *name, ".sav");
    FileError error;
    try {
      error = platform_.files.WriteFile(path, EncodeSavedGame(pending_));
    } catch (const std::bad_alloc&) {
      error = {FileError::Kind::WriteFailed, Tr(text::kNoMemoryToWrite)};
    }
    if (error)
      ShowError(platform_.dialogs, Format(Tr("Cannot save the game to %1: %2"), path, error.reason),
                kErrorCaption);
    return;
  }
}

void SavedGames::LoadSavedGame() {
  host_.StopGame();
  auto chosen = platform_.dialogs.OpenFile("*.sav");
  if (!chosen) return;

  // A file that cannot be opened is passed over without a word; one that opens but cannot
  // be a saved game is refused.
  FileBytes file;
  try {
    file = platform_.files.ReadFile(*chosen, kMaxSavedGameFileSize);
  } catch (const std::bad_alloc&) {
    return RefuseResume(*chosen, Format(Tr("%1."), Tr(text::kSetTooLargeForTheMemory)));
  }
  if (file.error && file.error.kind != FileError::Kind::TooLarge) return;
  std::optional<SavedGame> saved;
  if (!file.error) saved = DecodeSavedGame(file.bytes);
  if (!saved) return RefuseResume(*chosen, Tr("it is not a saved game."));
  if (auto problem = RecordProblem(*saved)) return RefuseResume(*chosen, *problem);

  // The saved game is resumed on exactly the file its set name finds, never on another set
  // that happens to carry the same name.
  const std::string& folder = host_.GameFolder();
  const LoadedSet& loaded = game_.loaded;
  std::string setName = FieldText(saved->SetName);
  SetFile setFile = FindSetFile(platform_.files, folder, setName);
  if (setFile.matches > 1) return RefuseResume(*chosen, SeveralSetFiles(folder, setName));
  if (loaded.SetLoaded && SamePath(setFile.path, loaded.SetPath)) {
    if (!loaded.Boards.FindNumber(saved->BoardNumber))
      return RefuseResume(*chosen, Format(Tr("the board set %1 holds no board %2."), loaded.SetPath,
                                          saved->BoardNumber));
    platform_.dialogs.Beep();
  } else if (!SwitchToSavedSet(setFile.path, saved->BoardNumber, *chosen)) {
    return;
  }

  pending_ = *saved;
  host_.RepaintWindow();
  game_.ResumeGame(pending_.BoardNumber, Round{.Score = pending_.Score,
                                               .TopScore = scores_.Table()[0].Score,
                                               .Level = pending_.Level,
                                               .Lives = pending_.Lives,
                                               .GameTime = pending_.Time});
  menu_.Refresh();
  host_.BeginBoard();
}

}  // namespace wyrm
