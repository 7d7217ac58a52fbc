// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The set's commands as the owner of the board editor: one editor at a time, destroyed only
// once its handlers have returned; the board it hands back on Save goes into the loaded set.

#include <string>

#include "boards/SetFiles.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/BoardSetCommands.h"
#include "ui/ConflictQuestions.h"

namespace wyrm {

void BoardSetCommands::OpenEditor(const EditedBoard& board, bool fromRecord) {
  if (editor_) return editor_->Raise();
  // The board as the game knows it from the file: another program's change to it meanwhile
  // is one the player's Save must not undo unasked.
  editBase_ = fromRecord ? BoardSetChange::Base::Record : BoardSetChange::Base::Free;
  editBaseGrid_ = board.EditGrid;
  editor_ = std::make_unique<BoardEditorWindow>(platform_, *this, window_.CellSize(), board);
  menu_.EditorOpen(true);
}

bool BoardSetCommands::EditorBlocksSetChange() {
  if (!editor_) return false;
  editor_->Raise();
  window_.ShowError(Tr(text::kFinishEditorFirst), text::kMessageCaption);
  return true;
}

void BoardSetCommands::EditorClosed(EditorEnd end) {
  if (editor_) window_.Retire(std::move(editor_));
  menu_.EditorOpen(false);
  editBase_ = BoardSetChange::Base::Any;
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
    window_.ShowError(
        Format(Tr("Board %1 is being played. Stop the game before saving it."), edited.EditNumber),
        text::kErrorCaption);
    return BoardStored::No;
  }
  const bool added = loaded.Boards.FindNumber(edited.EditNumber) == nullptr;
  Board* board = file_.Change(
      {BoardSetChange::Kind::Store, edited.EditNumber, edited.EditGrid, editBase_, editBaseGrid_});
  // During a game the window keeps showing the board in play, which has not changed.
  if (!game_.round.InGame) {
    game_.ShowBoard(board);
    window_.RepaintWindow();
  }
  if (creating_) return StoreNewSetBoard(added, edited.EditNumber);
  // Back to the drawing, the board went out of the set again; a failed write keeps it there
  // until a later write, as any change.
  if (file_.ChangedFromEditor() == SetWrite::BackToDrawing) return BoardStored::No;
  return BoardStored::Yes;
}

// Unwritten, the new set would not open: the editor stays for another try or a Cancel. The
// board goes back out of the set, which stays as empty as its file, so a Cancel now cannot
// leave it behind for the next set opened.
BoardStored BoardSetCommands::StoreNewSetBoard(bool added, std::int16_t number) {
  const LoadedSet& loaded = game_.loaded;
  for (;;) {
    // A file of the set's name in another letter case is the set too: writing beside it
    // would make a second file of one set.
    SetFile there = FindSetFile(platform_.files, homeDir_, creating_->name, ".Set");
    const bool besideIt = there.matches > 0 && there.path != creating_->path;
    SetWrite end = besideIt ? SetWrite::FileMadeMeanwhile : file_.ChangedNewSet(creating_->named);
    if (end == SetWrite::Written) return BoardStored::NewSetWritten;
    if (end != SetWrite::FileMadeMeanwhile) break;
    if (besideIt && there.matches > 1) {
      window_.ShowError(SeveralSetFiles(homeDir_, creating_->name), text::kErrorCaption);
      break;
    }
    if (besideIt) {
      creating_->path = there.path;
      game_.NameSetFile(there.path);
    }
    NewSetChoice choice = AskAboutFileMadeMeanwhile(platform_.dialogs, creating_->path);
    if (choice == NewSetChoice::AddToThatSet) {
      end = file_.AddedToFileThere();
      if (end == SetWrite::Written) return BoardStored::NewSetWritten;
      // Gone back to the drawing, the board is out of the set already.
      if (end == SetWrite::BackToDrawing) return BoardStored::No;
      break;
    }
    if (choice == NewSetChoice::GoBack) break;
    std::optional<NewSet> renamed = AskNewSetName();
    if (!renamed) break;
    creating_ = *renamed;
    game_.NameSetFile(renamed->path);
    window_.RepaintWindow();
  }
  if (added && loaded.Boards.FindNumber(number) != nullptr) {
    file_.TakeBackLast({BoardSetChange::Kind::Delete, number});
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
  const std::string question =
      Tr(creating_ ? text::kStoreEditedBoardOfNewSet : text::kStoreEditedBoard);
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
