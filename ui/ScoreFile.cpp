// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <new>

#include "posix/FileLock.h"
#include "resources/Texts.h"
#include "scores/ScoreTable.h"
#include "ui/GameWindow.h"
#include "ui/ScoreWindow.h"

namespace wyrm {
namespace {

// A score file is 530 bytes; anything much larger is not one, and is not read into memory.
constexpr std::size_t kMaxScoreFileSize = 64 * 1024;

}  // namespace

void GameWindow::LoadScoreTable() {
  Round& round = game_.round;
  // A missing, unreadable or short file gives the game's own table, without a word: the
  // file is written afresh at shutdown, unless another program has written one by then.
  KnownFile known{platform_.files.StampOf(ScorePath)};
  std::optional<ScoreTable> table;
  bool outOfMemory = false;
  try {
    FileBytes file = platform_.files.ReadFile(ScorePath, kMaxScoreFileSize);
    if (!file.error) table = DecodeScoreTable(file.bytes);
    known.digest = DigestOf(file.bytes);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  // A file not read is not known: the next write reads it before it changes it.
  ScoreFileKnown = outOfMemory ? KnownFile{} : known;
  ScoreChanges.clear();
  Scores = table ? *table : DefaultScoreTable();
  // A table that could not be read for want of memory is still there: it is not written over.
  ScoresUnwritten = !table && !outOfMemory;
  round.TopScore = Scores[0].Score;
  if (outOfMemory)
    ShowError("Cannot read the top scores from " + ScorePath + ": " +
                  text::kSetTooLargeForTheMemory + ".",
              text::kErrorCaption);
}

bool GameWindow::TakeOutsideScoreChanges() {
  Round& round = game_.round;
  FileStamp now = platform_.files.StampOf(ScorePath);
  if (!now.found || ScoreFileKnown.StampProvesUnchanged(now)) return false;
  FileBytes file = platform_.files.ReadFile(ScorePath, kMaxScoreFileSize);
  if (file.error || DigestOf(file.bytes) == ScoreFileKnown.digest) return false;
  // A file that is no table is replaced by the game's, as at the start.
  std::optional<ScoreTable> table = DecodeScoreTable(file.bytes);
  if (!table) return false;

  const bool reset = std::any_of(ScoreChanges.begin(), ScoreChanges.end(),
                                 [](const auto& c) { return c.kind == ScoreChange::Kind::Reset; });
  ApplyScoreChanges(*table, ScoreChanges);
  Scores = *table;
  ScoreFileKnown = {now, DigestOf(file.bytes)};
  // The panel's top score follows the table, as at the start, unless the player's own Reset
  // cleared it.
  round.TopScore = reset ? 0 : Scores[0].Score;
  return true;
}

void GameWindow::SaveScoreTable() {
  const bool playerChanged = !ScoreChanges.empty();
  bool merged = false;
  FileError error;
  {
    // Read, change and write under the lock; it is let go before anything is said.
    FileLock lock = platform_.files.LockFor(ScorePath);
    error = lock.error();
    if (!error) {
      merged = TakeOutsideScoreChanges();
      // The game's own table, never changed by the player, is no reason to replace the table
      // another program has written meanwhile: that one is shown from now on.
      if (!merged || playerChanged) {
        std::array<std::uint8_t, kScoreTableSize> image = EncodeScoreTable(Scores);
        error = platform_.files.WriteFile(ScorePath, image);
        if (!error) ScoreFileKnown = {platform_.files.StampOf(ScorePath), DigestOf(image)};
      }
      if (!error) {
        ScoreChanges.clear();
        ScoresUnwritten = false;
      }
    }
  }
  if (merged) {
    RepaintScoreWindows();
    if (playerChanged && !error) TellFileMerged("top score table", ScorePath);
  }
  if (!error) return;
  ShowError("Cannot save the top scores to " + ScorePath + ": " + error.reason,
            text::kErrorCaption);
}

void GameWindow::ChangeScoreTable(const ScoreChange& change) {
  ScoreChanges.push_back(change);
  ApplyScoreChange(Scores, change);
}

void GameWindow::ScoreTableChanged() {
  RepaintScoreWindows();
  ScoresUnwritten = true;
  SaveScoreTable();
}

void GameWindow::WriteBackScoreTable() {
  if (ScoresUnwritten) SaveScoreTable();
}

}  // namespace wyrm
