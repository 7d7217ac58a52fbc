// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The set's commands as the owner of the board editor: one editor at a time, destroyed only
// once its handlers have returned; the board it hands back on Save goes into the loaded set.

#include <string>

#include "resources/Texts.h"
#include "ui/BoardSetCommands.h"

namespace wyrm {

void BoardSetCommands::OpenEditor(const EditedBoard& board) {
  if (editor_) return editor_->Raise();
  editor_ = std::make_unique<BoardEditorWindow>(platform_, *this, window_.CellSize(), board);
}

bool BoardSetCommands::EditorBlocksSetChange() {
  if (!editor_) return false;
  editor_->Raise();
  window_.ShowError(text::kFinishEditorFirst, text::kMessageCaption);
  return true;
}

void BoardSetCommands::EditorClosed(EditorEnd end) {
  if (editor_) window_.Retire(std::move(editor_));
  if (!creating_) return;
  const std::string path = creating_->path;
  creating_.reset();
  // Thrown away as the window closes, the new set is simply not made, and no other set is
  // asked for in its place.
  if (end == EditorEnd::ThrownAway) return;
  // Written, the new set opens as it is; given up, the player picks a set to go on with.
  if (end == EditorEnd::NewSetWritten)
    OpenBoardSetQuietly(path);
  else
    OpenBoardSet();
  // The window shows what is loaded now, whatever the file dialog's answer was.
  window_.RepaintWindow();
}

BoardStored BoardSetCommands::StoreEditedBoard(const EditedBoard& edited) {
  const LoadedSet& loaded = game_.loaded;
  // Play runs on a copy taken when the board began, so a new drawing of the board in play
  // would be met only at its next start, in the middle of the game; it waits for the stop.
  if (game_.round.InGame && loaded.CurrentBoard != nullptr &&
      loaded.CurrentBoard->Number == edited.EditNumber) {
    window_.ShowError("Board " + std::to_string(edited.EditNumber) +
                          " is being played. Stop the game before saving it.",
                      text::kErrorCaption);
    return BoardStored::No;
  }
  const bool added = loaded.Boards.FindNumber(edited.EditNumber) == nullptr;
  Board* board = file_.Change({BoardSetChange::Kind::Store, edited.EditNumber, edited.EditGrid});
  // During a game the window keeps showing the board in play, which has not changed.
  if (!game_.round.InGame) {
    game_.ShowBoard(board);
    window_.RepaintWindow();
  }
  if (!creating_) {
    file_.Changed();
    return BoardStored::Yes;
  }
  // Unwritten, the new set would not open: the editor stays for another try or a Cancel.
  // The board goes back out of the set, which stays as empty as its file, so a Cancel now
  // cannot leave it behind for the next set opened. A new set's write replaces its file, so
  // never reads the set afresh: the board is the one just added.
  if (file_.ChangedNewSet()) return BoardStored::NewSetWritten;
  if (added && loaded.Boards.FindNumber(edited.EditNumber) != nullptr) {
    file_.TakeBackLast({BoardSetChange::Kind::Delete, edited.EditNumber});
    window_.RepaintWindow();
  }
  return BoardStored::No;
}

void BoardSetCommands::StopGameOnBoard(std::int16_t number) {
  const Board* inPlay = game_.round.InGame ? game_.loaded.CurrentBoard : nullptr;
  if (inPlay != nullptr && inPlay->Number == number) window_.StopGame();
}

bool BoardSetCommands::SettleEditorBeforeClosing() {
  if (!editor_) return true;
  editor_->Raise();
  // The game stands still while the player answers, and goes on if they go back to it.
  const bool running = game_.IsRunning();
  if (running) window_.PauseGame();
  std::string question = text::kStoreEditedBoard;
  if (creating_) question += text::kNewSetNeedsItsBoard;
  bool settled = false;
  switch (platform_.dialogs.ShowMessage(question, text::kMessageCaption,
                                        MessageButtons::SaveDiscardCancel)) {
    case Answer::Yes:
      settled = !editor_ || editor_->StoreBeforeClosing();
      break;
    case Answer::No:
      if (editor_) editor_->ThrowAway();
      settled = true;
      break;
    default:
      break;
  }
  if (!settled && running && game_.round.InGame) window_.ResumeAfterQuestion();
  return settled;
}

}  // namespace wyrm
