// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <new>

#include "boards/SetFileReader.h"
#include "boards/SetFiles.h"
#include "posix/FileLock.h"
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

// Adds the boards of the set file to `set`, whole or not at all; `digest` takes every byte.
FileError ReadBoardSet(FileStore& files, const std::string& path, BoardSet& set,
                       ContentDigest& digest) {
  try {
    std::vector<std::unique_ptr<Board>> boards;
    FileError error = ReadSetFile(files, path, digest, &boards);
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
  // The stamp before the read: a change while reading then shows as a changed stamp.
  KnownFile known{platform_.files.StampOf(path)};
  ContentDigest digest;
  FileError error = IsPattern(path) ? FileError{FileError::Kind::NotFound, "there is no such file"}
                                    : ReadBoardSet(platform_.files, path, loaded.Boards, digest);
  if (why) *why = error;
  if (error) return false;
  known.digest = digest.Value();
  SetFileKnown = known;
  return true;
}

bool GameWindow::SaveBoardSet(const std::string& path) {
  if (IsPattern(path)) {
    ShowError(text::kSetWithoutFile, text::kErrorCaption);
    return false;
  }
  const bool ownFile = path == loaded.SetPath;
  bool merged = false;
  FileError error;
  {
    // Read, change and write under the lock; it is let go before anything is asked or said.
    FileLock lock = platform_.files.LockFor(path);
    error = lock.error();
    if (!error && ownFile && !SetReplacesFile && !SetChanges.empty())
      merged = TakeOutsideSetChanges(path, error);
    if (!error) {
      std::vector<std::uint8_t> image = BoardSetImage();
      error = platform_.files.WriteFile(path, image);
      if (!error && ownFile) {
        SetFileKnown = {platform_.files.StampOf(path), DigestOf(image)};
        SetChanges.clear();
        SetReplacesFile = false;
        loaded.SetUnwritten = false;
      }
    }
  }
  if (merged) {
    RepaintWindow();
    TellFileMerged("board set", path);
  }
  if (!error) return true;
  ShowError("Cannot save the board set " + path + ": " + error.reason, text::kErrorCaption);
  return false;
}

Board* GameWindow::ChangeBoardSet(const BoardSetChange& change) {
  SetChanges.push_back(change);
  return ApplyBoardSetChange(loaded.Boards, change);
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
