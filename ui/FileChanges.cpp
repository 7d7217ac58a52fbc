// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another copy of the game, or wyrmset, may write the set's file or the score file while this
// game has them in memory. A write then starts from the file as it is now: the game's own
// changes not yet on disk are made again to what the other program left, as a careful text
// editor notices a file changed on disk. The set's side is here; the score table's is in
// ui/ScoreBook.cpp.

#include <memory>
#include <new>
#include <optional>

#include "boards/SetFileReader.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"
#include "ui/Messages.h"

namespace wyrm {

bool GameWindow::TakeOutsideSetChanges(const std::string& path, FileError& error) {
  FileStamp now = platform_.files.StampOf(path);
  // A file gone since is no set to merge with: the game's own set is written in its place.
  if (!now.found || SetFileKnown.StampProvesUnchanged(now)) return false;

  // The digest first: most often the file is the game's own last write, and is then read
  // once without building a board.
  ContentDigest onDisk;
  error = ReadSetFile(platform_.files, path, onDisk, nullptr);
  if (error.kind == FileError::Kind::NotFound) error = {};
  // Unchanged after all: touched, or written again with the same bytes.
  if (error || onDisk.Value() == SetFileKnown.digest) return false;

  ContentDigest digest;
  BoardSet fresh;
  try {
    std::vector<std::unique_ptr<Board>> boards;
    error = ReadSetFile(platform_.files, path, digest, &boards);
    if (error.kind == FileError::Kind::NotFound) error = {};
    // A file with no board in it is no set the player's boards could be merged into.
    if (error || boards.empty()) return false;
    fresh.AddBoardsToSet(std::move(boards));
  } catch (const std::bad_alloc&) {
    // Nothing is written: the change stays in memory, as after any failed write.
    error = {FileError::Kind::TooLarge, text::kSetTooLargeForTheMemory};
    return false;
  }
  ApplyBoardSetChanges(fresh, SetChanges);
  SetFileKnown = {now, digest.Value()};

  // The three boards the game points at keep their numbers where the set still has them.
  auto numberOf = [](const Board* b) { return b ? std::optional(b->Number) : std::nullopt; };
  auto current = numberOf(loaded.CurrentBoard);
  auto start = numberOf(loaded.StartBoard);
  auto shown = numberOf(loaded.ShownBoard);
  loaded.CurrentBoard = loaded.StartBoard = loaded.ShownBoard = nullptr;
  loaded.Boards = std::move(fresh);
  // The player's own changes may have emptied it (the last board deleted).
  Board* first = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  loaded.CurrentBoard = current ? NearestBoard(loaded.Boards, *current) : first;
  loaded.StartBoard = start ? NearestBoard(loaded.Boards, *start) : first;
  loaded.ShownBoard = shown ? NearestBoard(loaded.Boards, *shown) : first;
  return true;
}

void GameWindow::TellFileMerged(const std::string& what, const std::string& path) {
  wyrm::TellFileMerged(platform_.dialogs, what, path);
}

}  // namespace wyrm
