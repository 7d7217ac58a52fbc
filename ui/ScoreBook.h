// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/FileStamp.h"
#include "platform/FileStore.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreRecord.h"

namespace wyrm {

class Game;

// Whatever shows the score table: told when the table in memory holds something new.
class ScoreTableView {
 public:
  virtual void ScoreTableChanged() = 0;

 protected:
  ~ScoreTableView() = default;
};

// The top score table with its file ("topScore.scr" in the game's folder). It is read once at
// the start; each change the player makes is recorded and written at once, under the folder's
// lock, and where another program (a second copy of the game) wrote the file since, the
// recorded changes are made to what that program left. A table that could not be written goes
// to its file at shutdown. The panel's top score follows the table as it is read (entry 1) and
// as the player resets it (0); the views are told of every change.
class ScoreBook {
 public:
  ScoreBook(FileStore& files, Dialogs& dialogs, Game& game, ScoreTableView& view);
  ScoreBook(const ScoreBook&) = delete;
  ScoreBook& operator=(const ScoreBook&) = delete;

  // Reads the table at `path`: its first 530 bytes, or a short file's whole entries with the
  // rest cleared. A missing or unreadable file gives the game's own table, without a word; a
  // missing one is written at shutdown (unless another program has written one by then). A
  // file that is there is written only once the player changes the table.
  void Load(const std::string& path);
  // Makes one change of the player's to the table (a score entered, a Reset) and records it
  // until it reaches the file.
  void Change(const ScoreChange& change);
  // After the player's changes: the views show the table, and the file follows at once.
  void Changed();
  // Writes the table to its file now, with the changes another program made meanwhile; a
  // failure is reported, and the table written at shutdown.
  void Save();
  // At shutdown: writes the table if it holds what its file does not.
  void WriteBack();
  // As the window closes: the same write. A failure to write the player's changes is not
  // told but returned, for the close to ask about or report; the game's own table that
  // cannot be made is told of as at any write, and let go.
  FileError WriteBackAtClose();
  // The player closes without the changes that could not be written: nothing is owed now.
  void GiveUpChanges();

  const ScoreTable& Table() const { return table_; }
  const std::string& Path() const { return path_; }

 private:
  // Under the file's lock: when another program has changed the file since the game last read
  // or wrote it, reads it again and makes the recorded changes to what it holds. Says whether
  // it did.
  bool TakeOutsideChanges();
  // Save without the report of a failure, which it returns.
  FileError Write();

  FileStore& files_;
  Dialogs& dialogs_;
  Game& game_;
  ScoreTableView& view_;

  std::string path_;
  ScoreTable table_{};
  // The table in memory holds what its file does not: a change not yet written, a write that
  // failed, or a file missing at start. The next write-back takes it there.
  bool unwritten_ = false;
  // What the game last read from or wrote to the file, and the player's changes that have
  // not reached it.
  KnownFile known_;
  std::vector<ScoreChange> changes_;
};

}  // namespace wyrm
