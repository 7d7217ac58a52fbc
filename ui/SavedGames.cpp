// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "resources/Texts.h"
#include "ui/GameWindow.h"
#include "ui/MenuStates.h"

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
// in HomeDir, so it can be saved only on a set that this name finds again, and finds alone.
std::optional<std::string> SetCannotBeNamed(const GameWindow& game) {
  const LoadedSet& loaded = game.game().loaded;
  std::string name = SetNameOfPath(loaded.SetPath);
  if (IsValidName(name)) {
    SetFile file = FindSetFile(game.platform().files, game.HomeDir, name);
    if (file.matches <= 1 && SamePath(file.path, loaded.SetPath)) return std::nullopt;
    if (file.matches > 1)
      return "This game cannot be saved. " + SeveralSetFiles(game.HomeDir, name);
  }
  return "This game cannot be saved: a saved game finds its board set again by a name of 1 to 8 "
         "letters, digits, \"_\" or \"-\" with \".set\" in " +
         game.HomeDir + ", and " + loaded.SetPath + " is not such a file.";
}

// Why a record read from a file cannot be resumed, before anything is changed for it.
std::optional<std::string> RecordProblem(const ScoreRecord& saved) {
  if (std::find(saved.SetName.begin(), saved.SetName.end(), '\0') == saved.SetName.end())
    return "its board set name is damaged.";
  std::string setName = FieldText(saved.SetName);
  if (auto problem = NameProblem(setName))
    return "its board set name \"" + Printable(Windows1252ToUtf8(setName)) +
           "\" cannot be a file name. " + *problem;
  if (saved.Level < 1 || saved.Level > 10)
    return "its level " + std::to_string(saved.Level) + " is not between 1 and 10.";
  if (saved.Lives < 0) return "it holds no lives (" + std::to_string(saved.Lives) + ").";
  // A game's clock only counts up from 0; a time below it comes from no game.
  if (saved.Time < 0)
    return "its playing time " + std::to_string(saved.Time) + " seconds is below 0.";
  return std::nullopt;
}

void RefuseResume(GameWindow& game, const std::string& savedPath, const std::string& reason) {
  game.ShowError("Cannot resume the saved game " + savedPath + ": " + reason, kErrorCaption);
}

void ReopenQuietly(GameWindow& game, Game& rules, const std::string& path) {
  rules.loaded.Release();
  game.OpenBoardSetQuietly(path);
}

// Loads the saved game's set in place of the loaded one. The new set's file is looked at
// first, and the loaded set is released only once it has been written back, so a game that
// cannot be resumed leaves the player with the set they had.
bool SwitchToSavedSet(GameWindow& game, Game& rules, const std::string& path,
                      std::int16_t boardNumber, const std::string& savedPath) {
  if (game.EditorBlocksSetChange()) return false;
  std::string missingBoard =
      "the board set " + path + " holds no board " + std::to_string(boardNumber) + ".";

  bool holdsBoard = false;
  try {
    FileBytes file = game.platform().files.ReadFile(path, kMaxBoardSetFileSize);
    if (file.error) {
      RefuseResume(game, savedPath,
                   "its board set " + path + " cannot be opened (" + file.error.reason + ").");
      return false;
    }
    DecodedBoards boards = DecodeBoardSet(file.bytes);
    holdsBoard =
        std::any_of(boards.boards.begin(), boards.boards.end(),
                    [boardNumber](const auto& board) { return board->Number == boardNumber; });
  } catch (const std::bad_alloc&) {
    RefuseResume(
        game, savedPath,
        "its board set " + path + " cannot be opened (" + text::kSetTooLargeForTheMemory + ").");
    return false;
  }
  if (!holdsBoard) {
    RefuseResume(game, savedPath, missingBoard);
    return false;
  }

  bool wasLoaded = rules.loaded.SetLoaded;
  std::string previous = rules.loaded.SetPath;
  if (wasLoaded && !game.WriteBackBoardSet()) {
    RefuseResume(game, savedPath,
                 "the board set " + previous +
                     " stays loaded, as it could not "
                     "be written back.");
    return false;
  }
  rules.loaded.SetLoaded = false;
  ApplyMenuChange(game, menu_change::kSavedGameSwitchingSet);
  ReopenQuietly(game, rules, path);
  if (rules.loaded.SetLoaded && rules.loaded.Boards.FindNumber(boardNumber)) return true;

  // The file changed since it was looked at: go back to the set the player had.
  if (wasLoaded) ReopenQuietly(game, rules, previous);
  RefuseResume(game, savedPath, missingBoard);
  return false;
}

}  // namespace

void GameWindow::OfferSaveGame() {
  const LoadedSet& loaded = game_.loaded;
  // A game that cannot be saved is not offered for saving: the player is told why, at the
  // moment the stop would have asked.
  if (auto problem = SetCannotBeNamed(*this)) return ShowError(*problem, kErrorCaption);
  if (platform_.dialogs.ShowMessage(text::kSaveThisGame, text::kMessageCaption,
                                    MessageButtons::OkCancel) != Answer::Ok)
    return;
  if (!loaded.CurrentBoard) return;

  BuildPendingRecord();
  // A name that cannot make a file name is refused and asked for again, until the player
  // gives a good one or cancels.
  for (;;) {
    auto name = platform_.dialogs.InputText(text::kDataEntryCaption, text::kEnterGameName, "",
                                            static_cast<int>(kMaxNameLength));
    if (!name) return;
    if (auto problem = NameProblem(*name)) {
      ShowError("Cannot save the game as \"" + Printable(*name) + "\". " + *problem, kErrorCaption);
      continue;
    }
    // The record goes only into the file; the typed name is the file's name.
    std::string path = PathInHome(HomeDir, *name, ".sav");
    if (FileError error = platform_.files.WriteFile(path, EncodeScoreRecord(Pending)))
      ShowError("Cannot save the game to " + path + ": " + error.reason, kErrorCaption);
    return;
  }
}

void GameWindow::LoadSavedGame() {
  LoadedSet& loaded = game_.loaded;
  StopGame();
  auto chosen = platform_.dialogs.OpenFile("*.sav");
  if (!chosen) return;

  // A file that cannot be opened is passed over without a word; one that opens but cannot
  // be a saved game is refused.
  FileBytes file = platform_.files.ReadFile(*chosen, kMaxSavedGameFileSize);
  if (file.error && file.error.kind != FileError::Kind::TooLarge) return;
  std::optional<ScoreRecord> saved;
  if (!file.error) saved = DecodeScoreRecord(file.bytes);
  if (!saved) return RefuseResume(*this, *chosen, "it is not a saved game.");
  if (auto problem = RecordProblem(*saved)) return RefuseResume(*this, *chosen, *problem);

  // The saved game is resumed on exactly the file its set name finds, never on another set
  // that happens to carry the same name.
  std::string setName = FieldText(saved->SetName);
  SetFile setFile = FindSetFile(platform_.files, HomeDir, setName);
  if (setFile.matches > 1) return RefuseResume(*this, *chosen, SeveralSetFiles(HomeDir, setName));
  if (loaded.SetLoaded && SamePath(setFile.path, loaded.SetPath)) {
    if (!loaded.Boards.FindNumber(saved->BoardNumber))
      return RefuseResume(*this, *chosen,
                          "the board set " + loaded.SetPath + " holds no board " +
                              std::to_string(saved->BoardNumber) + ".");
    platform_.dialogs.Beep();
  } else if (!SwitchToSavedSet(*this, game_, setFile.path, saved->BoardNumber, *chosen)) {
    return;
  }

  Pending = *saved;
  ApplyMenuChange(*this, menu_change::kGameStarted);
  RepaintWindow();
  loaded.StartBoard = loaded.Boards.At(0);
  loaded.CurrentBoard = loaded.Boards.FindNumber(Pending.BoardNumber);
  loaded.ShownBoard = loaded.CurrentBoard;
  game_.round = Round{.Score = Pending.Score,
                      .TopScore = Scores[0].Score,
                      .Level = Pending.Level,
                      .Lives = Pending.Lives,
                      .GameTime = Pending.Time,
                      .InGame = true};
  BeginBoard();
}

}  // namespace wyrm
