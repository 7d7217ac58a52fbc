// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScoreBook.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "game/Game.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"
#include "ui/ErrorReport.h"
#include "ui/FileChanges.h"

namespace wyrm {

ScoreBook::ScoreBook(FileStore& files, Dialogs& dialogs, Game& game, ScoreTableView& view)
    : files_(files), dialogs_(dialogs), game_(game), view_(view) {}

void ScoreBook::Load(const std::string& path) {
  path_ = path;
  // Only the first 530 bytes are the table, however long the file. A file that is there is
  // the player's, damaged or not: it is used as far as it goes, and written only when the
  // player changes the table. A missing one is made at shutdown, unless another program has
  // written one by then; one that cannot be read gives the game's own table, without a word.
  KnownFile known{files_.StampOf(path_)};
  std::optional<ScoreTable> table;
  bool missing = false;
  bool outOfMemory = false;
  try {
    FileBytes file = files_.ReadFileStart(path_, kScoreTableSize);
    missing = file.error.kind == FileError::Kind::NotFound;
    if (!file.error) table = DecodeScoreFile(file.bytes);
    known.digest = DigestOf(file.bytes);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  // A file not read is not known: the next write reads it before it changes it.
  known_ = outOfMemory ? KnownFile{} : known;
  changes_.clear();
  table_ = table ? *table : DefaultScoreTable();
  unwritten_ = missing;
  game_.SetTopScore(table_[0].Score);
  if (outOfMemory)
    ShowError(dialogs_,
              Format(Tr("Cannot read the top scores from %1: %2."), path_,
                     Tr(text::kSetTooLargeForTheMemory)),
              text::kErrorCaption);
}

bool ScoreBook::TakeOutsideChanges() {
  FileStamp now = files_.StampOf(path_);
  if (!now.found || known_.StampProvesUnchanged(now)) return false;
  FileBytes file = files_.ReadFileStart(path_, kScoreTableSize);
  if (file.error || DigestOf(file.bytes) == known_.digest) return false;
  // Read as at the start: a short file's whole entries, the rest cleared.
  ScoreTable table = DecodeScoreFile(file.bytes);

  const bool reset = std::any_of(changes_.begin(), changes_.end(),
                                 [](const auto& c) { return c.kind == ScoreChange::Kind::Reset; });
  ApplyScoreChanges(table, changes_);
  table_ = table;
  known_ = {now, DigestOf(file.bytes)};
  // The panel's top score follows the table, as at the start, unless the player's own Reset
  // cleared it.
  game_.SetTopScore(reset ? 0 : table_[0].Score);
  return true;
}

void ScoreBook::Save() {
  if (FileError error = Write())
    ShowError(dialogs_, Format(Tr("Cannot save the top scores to %1: %2"), path_, error.reason),
              text::kErrorCaption);
}

FileError ScoreBook::Write() {
  const bool playerChanged = !changes_.empty();
  bool merged = false;
  FileError error;
  // Read, change and write under the lock; it is let go before anything is said. Out of
  // memory on the way, the write fails as on a full disk, and the change waits in memory.
  try {
    FileLock lock = files_.LockFor(path_);
    error = lock.error();
    if (!error) {
      merged = TakeOutsideChanges();
      // The game's own table, never changed by the player, is no reason to replace the table
      // another program has written meanwhile: that one is shown from now on.
      if (!merged || playerChanged) {
        std::array<std::uint8_t, kScoreTableSize> image = EncodeScoreTable(table_);
        error = files_.WriteFile(path_, image);
        if (!error) known_ = {files_.StampOf(path_), DigestOf(image)};
      }
      if (!error) {
        changes_.clear();
        unwritten_ = false;
      }
    }
  } catch (const std::bad_alloc&) {
    error = {FileError::Kind::WriteFailed, Tr(text::kNoMemoryToWrite)};
  }
  if (merged) {
    view_.ScoreTableChanged();
    if (playerChanged && !error) TellFileMerged(dialogs_, MergedFile::TopScores, path_);
  }
  return error;
}

void ScoreBook::Change(const ScoreChange& change) {
  changes_.push_back(change);
  ApplyScoreChange(table_, change);
  unwritten_ = true;
  // The top scores window's Reset clears the panel's top score with the table.
  if (change.kind == ScoreChange::Kind::Reset) game_.SetTopScore(0);
}

void ScoreBook::Changed() {
  view_.ScoreTableChanged();
  Save();
}

void ScoreBook::WriteBack() {
  if (unwritten_) Save();
}

FileError ScoreBook::WriteBackAtClose() {
  if (!unwritten_) return {};
  if (changes_.empty()) {
    // The game's own table is no change of the player's: a file that cannot be made now is
    // told of as at any write, and made at the next start; nothing is lost meanwhile.
    Save();
    unwritten_ = false;
    return {};
  }
  return Write();
}

void ScoreBook::GiveUpChanges() {
  changes_.clear();
  unwritten_ = false;
}

}  // namespace wyrm
