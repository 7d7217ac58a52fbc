// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"
#include "platform/FileStamp.h"
#include "platform/Platform.h"
#include "ui/BoardEditorWindow.h"
#include "ui/CommandMenu.h"
#include "ui/LoadedSetFile.h"
#include "ui/SetCommandsWindow.h"

namespace wyrm {

// A set being created: its file's path is chosen, and the set exists only in the editor until
// the editor stores its first board. Its first write replaces the file of its name that was
// there when the player named it (they said so), but none made or changed since.
struct NewSet {
  std::string path;
  FileStamp named;  // that file's stamp as the player named the set; not found when none
  std::string name;
};

// The commands that open, make and change the loaded set, with the set's file work, the set
// being created and the board editor, one at a time. The game window puts it together and
// hands it its menu commands and keys; what the commands decide reaches the game by its
// named calls. Every change of the loaded set asks EditorBlocksSetChange first, so that a
// drawing is only ever stored into the set it was started on.
class BoardSetCommands : public EditorOwner {
 public:
  // `homeDir` is the game's folder, where new sets are made: the window's, built before this.
  BoardSetCommands(const Platform& platform, Game& game, CommandMenu& menu,
                   SetCommandsWindow& window, const std::string& homeDir);
  ~BoardSetCommands();
  BoardSetCommands(const BoardSetCommands&) = delete;
  BoardSetCommands& operator=(const BoardSetCommands&) = delete;

  // --- Opening a set (ui/OpenBoardSet.cpp)
  // Asks the player for a set file and opens it; cancelled, the loaded set stays.
  void OpenBoardSet();
  // Opens the set at `path` without asking, as the start, a resumed game and a new set do.
  void OpenBoardSetQuietly(const std::string& path);

  // --- The menu's set commands (ui/BoardSetCommands.cpp)
  void SwitchBoardSet();
  void CreateBoardSet();
  void AddBoard();
  void DeleteBoard();
  void ModifyBoard();
  void NextBoard();
  void PrevBoard();
  void SetUpGame();

  // --- The editor (ui/EditorCommands.cpp)
  // Before the window closes at the player's request: with an editor open, asks whether to
  // store its board, throw it away or go back to the game. True when the window may close.
  bool SettleEditorBeforeClosing();
  // With an editor open: brings it forward, tells the player to finish it, and says yes.
  bool EditorBlocksSetChange();
  // Stores the editor's board into the loaded set and writes the set.
  BoardStored StoreEditedBoard(const EditedBoard& board) override;
  void StopGameOnBoard(std::int16_t number) override;
  void EditorClosed(EditorEnd end) override;
  // As the program starts or ends: a set being created is not made. An editor still open at
  // the end was not settled by the player (an end by signal or the session's).
  void AbandonNewSet() { creating_.reset(); }

  const BoardEditorWindow* Editor() const { return editor_.get(); }
  BoardEditorWindow* Editor() { return editor_.get(); }
  const std::optional<NewSet>& Creating() const { return creating_; }
  LoadedSetFile& file() { return file_; }

 private:
  // OpenBoardSet's work, with or without asking the player for the file.
  void OpenSet(bool ask);
  // Opens the editor on `board`, or brings an open one forward. `fromRecord`: the board is
  // the set's (Modify Board); otherwise its number was free.
  void OpenEditor(const EditedBoard& board, bool fromRecord);
  // Asks for a new set's name and settles which file it is to be; nothing when given up.
  std::optional<NewSet> AskNewSetName();
  // A new set's first Save: written, or the player was asked about a file made meanwhile.
  BoardStored StoreNewSetBoard(bool added, std::int16_t number);

  Platform platform_;
  Game& game_;
  CommandMenu& menu_;
  SetCommandsWindow& window_;
  const std::string& homeDir_;
  LoadedSetFile file_;
  std::optional<NewSet> creating_;
  // The text last typed for a new set's name, offered again next time.
  std::string newSetName_ = " ";
  std::unique_ptr<BoardEditorWindow> editor_;
  // What the open editor's board was made from, as its Save's change records it.
  BoardSetChange::Base editBase_ = BoardSetChange::Base::Any;
  BoardGrid editBaseGrid_{};
};

}  // namespace wyrm
