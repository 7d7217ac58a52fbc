// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iterator>
#include <new>

#include "boards/BoardSetFile.h"
#include "boards/SetFiles.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"

namespace wyrm {
namespace {

// A cancelled file-open dialog leaves its pattern ("*.set") as the set's path. That names no
// file: writing to it would make a file called "*.set" wherever the program happens to be.
// Any other name is a file's, "*" and "?" included.
bool IsPattern(const std::string& path) {
  return path == kSetPattern;
}

// Whole records only in every piece but the last, whose short tail is ignored as a file's is.
constexpr std::size_t kBoardsPerPiece = 256;

// Adds the boards of the set file to `set`, whole or not at all.
FileError ReadBoardSet(FileStore& files, const std::string& path, BoardSet& set) {
  try {
    // Decoded a piece at a time: a large set is never in memory twice, as file and as boards.
    std::vector<std::unique_ptr<Board>> boards;
    FileError error = files.ReadFileInPieces(
        path, kMaxBoardSetFileSize, kBoardsPerPiece * kBoardRecordSize, [&boards](auto piece) {
          DecodedBoards decoded = DecodeBoardSet(piece);
          boards.insert(boards.end(), std::make_move_iterator(decoded.boards.begin()),
                        std::make_move_iterator(decoded.boards.end()));
        });
    if (error.kind == FileError::Kind::TooLarge) error.reason = text::kSetTooLargeForTheFormat;
    // The set makes its room before it moves a board: it runs out of memory unchanged.
    if (!error) set.AddBoardsToSet(std::move(boards));
    return error;
  } catch (const std::bad_alloc&) {
    // The boards read so far go with the exception; the game goes on without them.
    return {FileError::Kind::TooLarge, text::kSetTooLargeForTheMemory};
  }
}

}  // namespace

bool GameWindow::LoadBoardSet(const std::string& path, FileError* why) {
  FileError error = IsPattern(path) ? FileError{FileError::Kind::NotFound, "there is no such file"}
                                    : ReadBoardSet(platform_.files, path, loaded.Boards);
  if (why) *why = error;
  return !error;
}

bool GameWindow::SaveBoardSet(const std::string& path) {
  if (IsPattern(path)) {
    ShowError(text::kSetWithoutFile, text::kErrorCaption);
    return false;
  }
  FileError error = platform_.files.WriteFile(path, BoardSetImage());
  if (!error) {
    if (path == loaded.SetPath) loaded.SetUnwritten = false;
    return true;
  }
  ShowError("Cannot save the board set " + path + ": " + error.reason, text::kErrorCaption);
  return false;
}

bool GameWindow::BoardSetChanged() {
  loaded.SetUnwritten = true;
  // With no set loaded the boards belong to no file; nothing would write them at exit either.
  return loaded.SetLoaded && SaveBoardSet(loaded.SetPath);
}

bool GameWindow::WriteBackBoardSet() {
  return !loaded.SetUnwritten || SaveBoardSet(loaded.SetPath);
}

}  // namespace wyrm
