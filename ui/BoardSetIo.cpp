// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/SetFileReader.h"
#include "boards/SetFiles.h"
#include "platform/FileLock.h"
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

}  // namespace

bool GameWindow::LoadBoardSet(const std::string& path) {
  if (IsPattern(path)) return false;
  // The stamp before the read: a change while reading then shows as a changed stamp.
  KnownFile known{platform_.files.StampOf(path)};
  ContentDigest digest;
  std::vector<std::unique_ptr<Board>> boards;
  if (ReadSetFile(platform_.files, path, digest, &boards)) return false;
  loaded.Boards.AddBoardsToSet(std::move(boards));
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
