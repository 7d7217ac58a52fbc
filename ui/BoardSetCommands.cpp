// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>
#include <string>

#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "resources/Texts.h"
#include "ui/BoardEditorWindow.h"
#include "ui/GameWindow.h"
#include "ui/GetIntDialog.h"
#include "ui/MenuStates.h"

namespace wyrm {
namespace {

// The number Add Board offers: one past the highest, counted in 16 bits so that a set numbered
// up to 255 and beyond never wraps round to a taken number. Past the top of the range the
// lowest free positive number is offered; nothing when every one is taken.
std::optional<std::int16_t> OfferedNumber(const BoardSet& boards) {
  if (boards.Count() == 0) return 1;
  std::int16_t highest = boards.At(boards.Count() - 1)->Number;
  if (highest < kHighestBoardNumber)
    return static_cast<std::int16_t>(highest < kLowestBoardNumber ? kLowestBoardNumber
                                                                  : highest + 1);
  for (std::int16_t n = kLowestBoardNumber; n < kHighestBoardNumber; ++n)
    if (boards.FindNumber(n) == nullptr) return n;
  return std::nullopt;
}

// Asked when the loaded set could not be written back before it is released.
bool AgreesToLoseChanges(Dialogs& dialogs) {
  return dialogs.MessageBox(text::kChangesWillBeLost, text::kMessageCaption,
                            MessageButtons::OkCancel) == kIdOk;
}

}  // namespace

bool GameWindow::EditorBlocksSetChange() {
  if (!EditorWin) return false;
  EditorWin->Raise();
  ShowError(text::kFinishEditorFirst, text::kMessageCaption);
  return true;
}

void GameWindow::SwitchBoardSet() {
  LoadedSet& loaded = game_.loaded;
  if (EditorBlocksSetChange()) return;
  if (loaded.SetLoaded) {
    if (!WriteBackBoardSet() && !AgreesToLoseChanges(platform_.dialogs)) return;
    loaded.Release();
    ApplyMenuChange(*this, menu_change::kSwitchingSet);
  }
  OpenBoardSet();
  RepaintWindow();
}

void GameWindow::CreateBoardSet() {
  LoadedSet& loaded = game_.loaded;
  if (EditorBlocksSetChange()) return;

  // Everything is settled before the loaded set is let go, so giving up leaves it as it was.
  std::optional<std::string> typed =
      platform_.dialogs.InputText(text::kDataEntryCaption, text::kEnterNewSetName, NewSetName,
                                  static_cast<int>(kMaxNameLength));
  if (!typed) return;
  NewSetName = *typed;
  if (auto problem = NameProblem(NewSetName)) {
    ShowError("A board set cannot be named \"" + NewSetName + "\". " + *problem,
              text::kErrorCaption);
    return;
  }
  // A file that is this set already, whatever the letter case of its extension, is the one
  // replaced; a second file of the same set is never made.
  SetFile existing = FindSetFile(platform_.files, HomeDir, NewSetName, ".Set");
  if (existing.matches > 1)
    return ShowError(SeveralSetFiles(HomeDir, NewSetName), text::kErrorCaption);
  std::string path = existing.path;
  if (existing.matches == 1 &&
      platform_.dialogs.MessageBox(
          "The board set " + path + " exists already. Replace it with the new set?",
          text::kMessageCaption, MessageButtons::OkCancel) != kIdOk)
    return;
  // The first board's number too: the new set is empty, so any number is free.
  std::optional<std::int16_t> number = AskBoardNumber(platform_.dialogs, 1);
  if (!number) return;

  if (loaded.SetLoaded) {
    if (!WriteBackBoardSet() && !AgreesToLoseChanges(platform_.dialogs)) return;
    loaded.Release();
    loaded.SetUnwritten = false;  // its changes, if any, went with it
    loaded.SetLoaded = false;
    ApplyMenuChange(*this, menu_change::kCreatingSetReleasedOld);
  }
  CreatingSet = true;
  SetChanges.clear();
  SetReplacesFile = true;
  RepaintWindow();

  loaded.SetPath = std::move(path);
  ApplyMenuChange(*this, menu_change::kCreatingSetPathChosen);
  loaded.SetLoaded = true;
  edit.EditNumber = *number;
  InitBoardGrid(edit.EditGrid);
  OpenEditor();
}

void GameWindow::AddBoard() {
  const LoadedSet& loaded = game_.loaded;
  if (EditorWin) return EditorWin->Raise();
  // A board drawn with no set loaded would belong to none: it would be merged into whichever
  // set came next, or dropped at exit.
  if (!loaded.SetLoaded) {
    ShowError(text::kNoSetOpen, text::kErrorCaption);
    return;
  }
  std::optional<std::int16_t> offer = OfferedNumber(loaded.Boards);
  if (!offer) {
    ShowError(text::kEveryNumberTaken, text::kErrorCaption);
    return;
  }
  std::optional<std::int16_t> number = AskBoardNumber(platform_.dialogs, *offer);
  if (!number) return;
  if (loaded.Boards.FindNumber(*number) != nullptr) {
    ShowError(text::kBoardNumberTaken, text::kErrorCaption);
    return;
  }
  edit.EditNumber = *number;
  InitBoardGrid(edit.EditGrid);
  OpenEditor();
}

void GameWindow::DeleteBoard() {
  LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr) return;
  // The editor's Save would bring a deleted board back, or store it into a set that moved on.
  if (EditorBlocksSetChange()) return;
  if (loaded.ShownBoard->Number == 1) {
    ShowError(text::kCannotDeleteFirstBoard, text::kOldErrorCaption);
    return;
  }
  int index = loaded.Boards.IndexOf(loaded.ShownBoard);
  bool wasStart = loaded.StartBoard == loaded.ShownBoard;
  bool wasCurrent = loaded.CurrentBoard == loaded.ShownBoard;
  ChangeBoardSet({BoardSetChange::Kind::Delete, loaded.ShownBoard->Number});

  // No reference may outlive its board: the start and current board fall back to the first.
  Board* first = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  loaded.ShownBoard = index >= 0 && index < loaded.Boards.Count() ? loaded.Boards.At(index) : first;
  if (wasStart) loaded.StartBoard = first;
  if (wasCurrent) loaded.CurrentBoard = first;
  RepaintWindow();
  BoardSetChanged();
}

void GameWindow::ModifyBoard() {
  const LoadedSet& loaded = game_.loaded;
  if (EditorWin) return EditorWin->Raise();
  if (loaded.ShownBoard == nullptr) return;
  edit.EditNumber = loaded.ShownBoard->Number;
  edit.EditGrid = loaded.ShownBoard->Grid;
  OpenEditor();
}

void GameWindow::NextBoard() {
  LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr) return;
  int index = loaded.Boards.IndexOf(loaded.ShownBoard);
  loaded.ShownBoard = loaded.Boards.At(index + 1 < loaded.Boards.Count() ? index + 1 : 0);
  RepaintWindow();
}

void GameWindow::PrevBoard() {
  LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr) return;
  int index = loaded.Boards.IndexOf(loaded.ShownBoard);
  loaded.ShownBoard = loaded.Boards.At(index > 0 ? index - 1 : loaded.Boards.Count() - 1);
  RepaintWindow();
}

}  // namespace wyrm
