// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boards/BoardConflict.h"
#include "boards/BoardSetChange.h"
#include "game/Game.h"
#include "platform/FileStamp.h"
#include "platform/Platform.h"
#include "ui/SetCommandsWindow.h"

namespace wyrm {

// How a write of the set ended: the file holds the set, or it could not be written (the
// player has been told), or the player chose to go back to the drawing in the editor over a
// conflict with another program's change, or (for a new set) another program has made a file
// of its name since it was named, which nothing replaced.
enum class SetWrite { Written, Failed, BackToDrawing, FileMadeMeanwhile };

// The loaded set's file: reading it into the game's set, writing the set back, and the
// player's changes kept until they reach it. Another copy of the game, or wyrmset, may write
// the file while the game has the set in memory; a write then starts from the file as it is
// now, under the folder's lock, and makes the player's changes again to what the other program
// left. Owned by the set's commands (ui/BoardSetCommands.h).
class LoadedSetFile {
 public:
  LoadedSetFile(const Platform& platform, Game& game, SetCommandsWindow& window)
      : platform_(platform), game_(game), window_(window) {}

  // Both report success; a failure has already been shown to the player where it matters.
  // A load that fails says why in `why`, when given: a set too large for the format or for
  // the memory there is comes back as TooLarge, with the reason in words.
  bool Load(const std::string& path, FileError* why = nullptr);
  bool Save(const std::string& path);
  // A player's command changed the set in memory: its file follows at once (when a set is
  // loaded). Reports whether the file now holds the set.
  bool Changed();
  // The editor's Save, its change made last: a conflict over it may also send the player back
  // to the drawing (the board is then out of the set again).
  SetWrite ChangedFromEditor();
  // The first write of a new set: the file of its name the player agreed to replace, whose
  // stamp was `named` as they named the set (not found, when there was none), is replaced,
  // not merged with. A file made or changed there since is left alone.
  SetWrite ChangedNewSet(const FileStamp& named);
  // The new set's board goes into the set another program made under its name, as Add Board
  // would put it there.
  SetWrite AddedToFileThere();
  // Before the set is let go: writes it if it holds what its file does not. A set unchanged
  // since it was read or written is left alone, so a change made to the file meanwhile from
  // outside stays. Reports whether the file holds the set.
  bool WriteBack();
  // As the window closes: the same write, telling nothing of a failure, which it returns for
  // the close to ask about or report.
  FileError WriteBackUntold();
  // The player closes without the changes that could not be written: nothing is owed now.
  void GiveUpChanges();
  // Makes one change to the loaded set and records it until it reaches the file.
  Board* Change(const BoardSetChange& change);
  // A change that failed to reach a new set's file is taken back in memory by `undo`, so the
  // set stays as empty as its file; with no change left, nothing is owed to the file.
  void TakeBackLast(const BoardSetChange& undo);
  // The set starts afresh (empty, or new): no change of an earlier one is owed to its file.
  void ForgetChanges() { changes_.clear(); }

 private:
  struct WriteHow {
    bool replace = false;              // a new set's first write
    const FileStamp* named = nullptr;  // with replace: the stamp the player agreed to replace
    bool editorWaits = false;          // the last change is the editor's Save
  };
  // Writes the set, asking about a board another program changed too; a failure is set in
  // `error` and returned, not told.
  SetWrite Write(const std::string& path, const WriteHow& how, FileError& error);
  // Write, with a failure told to the player.
  SetWrite WriteTold(const std::string& path, const WriteHow& how);
  // Tells the player of a failed write; says whether the write succeeded.
  bool Told(const std::string& path, const FileError& error);
  // Under the file's lock: when another program has changed the file since the game last
  // read or wrote it, reads it again and makes the recorded changes to what it holds. Says
  // whether it did; `error` is set when the file could not be read. A change whose board the
  // other program changed too is not made: `conflict` says which, and nothing is taken.
  bool TakeOutsideChanges(const std::string& path, FileError& error,
                          std::optional<FoundConflict>& conflict);
  // Puts the conflict to the player and changes the recorded change (and the set in memory)
  // as they chose. False when they chose to go back to the drawing.
  bool Settle(const FoundConflict& conflict, const WriteHow& how);

  Platform platform_;
  Game& game_;
  SetCommandsWindow& window_;
  // What the game last read from or wrote to the file, and the player's changes that have
  // not reached it.
  KnownFile known_;
  std::vector<BoardSetChange> changes_;
};

}  // namespace wyrm
