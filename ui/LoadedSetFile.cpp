// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LoadedSetFile.h"

#include <memory>
#include <new>

#include "boards/BoardSetFile.h"
#include "boards/SetFileReader.h"
#include "boards/SetFiles.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/ConflictQuestions.h"
#include "ui/FileChanges.h"
#include "ui/SettledRead.h"

namespace wyrm {
namespace {

// A cancelled file-open dialog leaves its pattern ("*.set") as the set's path. That names no
// file: writing to it would make a file called "*.set" wherever the program happens to be.
// Any other name is a file's, "*" and "?" included.
bool IsPattern(const std::string& path) {
  return path == kSetPattern;
}

// Adds the boards of the set file to the game's set, whole or not at all; `digest` takes
// every byte.
FileError ReadBoardSet(FileStore& files, const std::string& path, Game& game,
                       ContentDigest& digest) {
  try {
    std::vector<std::unique_ptr<Board>> boards;
    FileError error = ReadSetFile(files, path, digest, &boards);
    if (error.kind == FileError::Kind::TooLarge) error.reason = Tr(text::kSetTooLargeForTheFormat);
    if (!error) game.AddBoardsToSet(std::move(boards));
    return error;
  } catch (const std::bad_alloc&) {
    // The boards read so far go with the exception; the game goes on without them.
    return {FileError::Kind::TooLarge, Tr(text::kSetTooLargeForTheMemory)};
  }
}

}  // namespace

bool LoadedSetFile::Load(const std::string& path, FileError* why) {
  // The stamp before the read: a change while reading then shows as a changed stamp.
  KnownFile known{platform_.files.StampOf(path)};
  ContentDigest digest;
  FileError error = IsPattern(path) ? FileError{FileError::Kind::NotFound, kNoSuchFile}
                                    : ReadBoardSet(platform_.files, path, game_, digest);
  if (why) *why = error;
  if (error) return false;
  known.digest = digest.Value();
  known_ = known;
  return true;
}

bool LoadedSetFile::Save(const std::string& path) {
  return WriteTold(path, {}) == SetWrite::Written;
}

SetWrite LoadedSetFile::WriteTold(const std::string& path, const WriteHow& how) {
  FileError error;
  SetWrite written = Write(path, how, error);
  if (written == SetWrite::Failed) Told(path, error);
  return written;
}

bool LoadedSetFile::Told(const std::string& path, const FileError& error) {
  if (!error) return true;
  if (IsPattern(path))
    window_.ShowError(Tr(text::kSetWithoutFile), text::kErrorCaption);
  else
    window_.ShowError(Format(Tr("Cannot save the board set %1: %2"), path, error.reason),
                      text::kErrorCaption);
  return false;
}

SetWrite LoadedSetFile::Write(const std::string& path, const WriteHow& how, FileError& error) {
  if (IsPattern(path)) {
    error = {FileError::Kind::WriteFailed, Tr("the boards belong to no set file")};
    return SetWrite::Failed;
  }
  const bool ownFile = path == game_.loaded.SetPath;
  bool merged = false;
  bool asked = false;
  // Each conflict is put to the player with the lock let go; the write then starts again
  // from the file as it is by then.
  for (;;) {
    std::optional<FoundConflict> conflict;
    bool madeMeanwhile = false;
    // Read, change and write under the lock; it is let go before anything is asked or said.
    // Out of memory anywhere on the way, the write fails as on a full disk: the file stays as
    // it was, and the change stays in memory for the next write.
    try {
      FileLock lock = platform_.files.LockFor(path);
      error = lock.error();
      if (!error && how.replace && how.named) {
        FileStamp now = platform_.files.StampOf(path);
        madeMeanwhile = now.found && !(how.named->found && how.named->SameFields(now));
      } else if (!error && ownFile && !how.replace && (!changes_.empty() || asked)) {
        merged = TakeOutsideChanges(path, error, conflict);
      }
      if (!error && !conflict && !madeMeanwhile) {
        std::vector<std::uint8_t> image = game_.BoardSetImage();
        error = platform_.files.WriteFile(path, image);
        if (!error && ownFile) {
          known_ = {platform_.files.StampOf(path), DigestOf(image)};
          changes_.clear();
          game_.MarkSetUnwritten(false);
        }
      }
    } catch (const std::bad_alloc&) {
      error = {FileError::Kind::WriteFailed, Tr(text::kNoMemoryToWrite)};
    }
    if (madeMeanwhile) return SetWrite::FileMadeMeanwhile;
    if (!conflict) break;
    asked = true;
    if (!Settle(*conflict, how)) {
      window_.RepaintWindow();
      return SetWrite::BackToDrawing;
    }
  }
  if (merged) window_.RepaintWindow();
  // After a question the player knows of the other program, and both changes are in the file
  // only where they chose so.
  if (merged && !asked) TellFileMerged(platform_.dialogs, MergedFile::BoardSet, path);
  return error ? SetWrite::Failed : SetWrite::Written;
}

bool LoadedSetFile::Settle(const FoundConflict& conflict, const WriteHow& how) {
  BoardSetChange& change = changes_[conflict.index];
  const bool inEditor = how.editorWaits && conflict.index + 1 == changes_.size();
  const ConflictChoice choice = AskAboutConflict(platform_.dialogs, conflict, change, inEditor);
  // The set in memory leaves the drawing where the player's answer puts it, so that a write
  // that finds the file unchanged after all writes what they chose.
  const BoardSetChange undo =
      change.base == BoardSetChange::Base::Record
          ? BoardSetChange{BoardSetChange::Kind::Store, change.number, change.baseGrid}
          : BoardSetChange{BoardSetChange::Kind::Delete, change.number};
  switch (choice) {
    case ConflictChoice::StoreMine:
      change.base = BoardSetChange::Base::Record;
      change.baseGrid = conflict.theirs;
      return true;
    case ConflictChoice::BringBack:
      change.base = BoardSetChange::Base::Free;
      return true;
    case ConflictChoice::StoreAsNew: {
      game_.ChangeSet(undo);
      change.number = conflict.freeNumber.value_or(change.number);
      change.base = BoardSetChange::Base::Free;
      Board* board = game_.ChangeSet(change);
      if (inEditor && !game_.round.InGame) game_.ShowBoard(board);
      return true;
    }
    case ConflictChoice::KeepTheirs:
    case ConflictChoice::ThrowAway:
    case ConflictChoice::GoBack:
      break;
  }
  game_.ChangeSet(undo);
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(conflict.index));
  if (changes_.empty()) game_.MarkSetUnwritten(false);
  return choice != ConflictChoice::GoBack;
}

Board* LoadedSetFile::Change(const BoardSetChange& change) {
  changes_.push_back(change);
  return game_.ChangeSet(change);
}

void LoadedSetFile::TakeBackLast(const BoardSetChange& undo) {
  game_.ChangeSet(undo);
  if (!changes_.empty()) changes_.pop_back();
  // With no change left to make, the set holds nothing its file lacks: the write at exit
  // would make the file of a new set that was never made.
  if (changes_.empty()) game_.MarkSetUnwritten(false);
}

bool LoadedSetFile::Changed() {
  game_.MarkSetUnwritten(true);
  // With no set loaded the boards belong to no file; nothing would write them at exit either.
  return game_.loaded.SetLoaded && Save(game_.loaded.SetPath);
}

SetWrite LoadedSetFile::ChangedFromEditor() {
  game_.MarkSetUnwritten(true);
  if (!game_.loaded.SetLoaded) return SetWrite::Failed;
  return WriteTold(game_.loaded.SetPath, {.editorWaits = true});
}

SetWrite LoadedSetFile::ChangedNewSet(const FileStamp& named) {
  game_.MarkSetUnwritten(true);
  if (!game_.loaded.SetLoaded) return SetWrite::Failed;
  return WriteTold(game_.loaded.SetPath, {.replace = true, .named = &named, .editorWaits = true});
}

SetWrite LoadedSetFile::AddedToFileThere() {
  // Nothing is known of that file: it is read, and the board made a change to it.
  known_ = {};
  return ChangedFromEditor();
}

bool LoadedSetFile::WriteBack() {
  return !game_.loaded.SetUnwritten || Save(game_.loaded.SetPath);
}

FileError LoadedSetFile::WriteBackUntold() {
  if (!game_.loaded.SetLoaded || !game_.loaded.SetUnwritten) return {};
  FileError error;
  Write(game_.loaded.SetPath, {}, error);
  return error;
}

void LoadedSetFile::GiveUpChanges() {
  changes_.clear();
  game_.MarkSetUnwritten(false);
}

// Most often the file is the game's own last write: the stamp says so, or else the digest,
// read once without building a board.
bool LoadedSetFile::TakeOutsideChanges(const std::string& path, FileError& error,
                                       std::optional<FoundConflict>& conflict) {
  FileStamp now = platform_.files.StampOf(path);
  // A file gone since is no set to merge with: the game's own set is written in its place.
  if (!now.found || known_.StampProvesUnchanged(now)) return false;
  // The stamp the game left, where only the content can tell a change within a time step.
  if (now.SameFields(known_.stamp)) {
    ContentDigest onDisk;
    error = ReadSetFile(platform_.files, path, onDisk, nullptr);
    if (error.kind == FileError::Kind::NotFound) error = {};
    if (error || onDisk.Value() == known_.digest) return false;
  }

  // Another program has been at the file, and may be still: what it holds counts only once
  // it holds still.
  ContentDigest digest;
  BoardSet fresh;
  try {
    std::vector<std::unique_ptr<Board>> boards;
    error = ReadSettled(platform_.files, platform_.clock, path, kBoardRecordSize,
                        Tr(text::kSetStillBeingWritten).c_str(), now, [&] {
                          digest = {};
                          boards.clear();
                          return ReadSetFile(platform_.files, path, digest, &boards);
                        });
    if (error.kind == FileError::Kind::NotFound) error = {};
    // Unchanged after all (touched, or written again with the same bytes); or a file with no
    // board in it, which is no set the player's boards could be merged into.
    if (error || digest.Value() == known_.digest || boards.empty()) return false;
    fresh.AddBoardsToSet(std::move(boards));
  } catch (const std::bad_alloc&) {
    // Nothing is written: the change stays in memory, as after any failed write.
    error = {FileError::Kind::TooLarge, Tr(text::kSetTooLargeForTheMemory)};
    return false;
  }
  conflict = ApplyUntilConflict(fresh, changes_);
  if (conflict) return false;
  known_ = {now, digest.Value()};
  game_.ReplaceSet(std::move(fresh));
  return true;
}

}  // namespace wyrm
