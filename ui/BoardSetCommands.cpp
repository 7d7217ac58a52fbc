// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardSetCommands.h"

#include <optional>
#include <string>

#include "boards/BoardConflict.h"
#include "boards/FileNames.h"
#include "boards/SetFiles.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "resources/Texts.h"
#include "ui/GetIntDialog.h"
#include "ui/SetupDialog.h"

namespace wyrm {
namespace {

// Asked when the loaded set could not be written back before it is released.
bool AgreesToLoseChanges(Dialogs& dialogs) {
  return dialogs.ShowMessage(Tr(text::kChangesWillBeLost), text::kMessageCaption,
                             MessageButtons::LosingOkCancel) == Answer::Ok;
}

}  // namespace

BoardSetCommands::BoardSetCommands(const Platform& platform, Game& game, CommandMenu& menu,
                                   SetCommandsWindow& window, const std::string& homeDir)
    : platform_(platform),
      game_(game),
      menu_(menu),
      window_(window),
      homeDir_(homeDir),
      file_(platform, game, window) {}

// Defined here, where the editor's type is complete.
BoardSetCommands::~BoardSetCommands() = default;

void BoardSetCommands::SwitchBoardSet() {
  if (EditorBlocksSetChange()) return;
  if (game_.loaded.SetLoaded) {
    if (!file_.WriteBack() && !AgreesToLoseChanges(platform_.dialogs)) return;
    game_.ReleaseSet();
    menu_.SetLetGoForAnother();
  }
  OpenBoardSet();
  window_.RepaintWindow();
}

void BoardSetCommands::CreateBoardSet() {
  if (EditorBlocksSetChange()) return;

  // Everything is settled before the loaded set is let go, so giving up leaves it as it was.
  std::optional<NewSet> named = AskNewSetName();
  if (!named) return;
  // The first board's number too: the new set is empty, so any number is free.
  std::optional<std::int16_t> number = AskBoardNumber(platform_.dialogs, 1);
  if (!number) return;

  if (game_.loaded.SetLoaded) {
    if (!file_.WriteBack() && !AgreesToLoseChanges(platform_.dialogs)) return;
    game_.ForgetSet();
    menu_.SetLetGoForNewSet();
  }
  creating_ = *named;
  file_.ForgetChanges();
  window_.RepaintWindow();

  game_.BeginNewSet(named->path);
  menu_.NewSetNamed();
  EditedBoard board{*number};
  InitBoardGrid(board.EditGrid);
  OpenEditor(board, false);
}

std::optional<NewSet> BoardSetCommands::AskNewSetName() {
  std::optional<std::string> typed =
      platform_.dialogs.InputText(text::kDataEntryCaption, Tr(text::kEnterNewSetName), newSetName_,
                                  static_cast<int>(kMaxNameLength));
  if (!typed) return std::nullopt;
  newSetName_ = *typed;
  if (auto problem = NameProblem(newSetName_)) {
    window_.ShowError(Format(Tr("A board set cannot be named \"%1\". %2"), newSetName_, *problem),
                      text::kErrorCaption);
    return std::nullopt;
  }
  // A file that is this set already, whatever the letter case of its extension, is the one
  // replaced; a second file of the same set is never made.
  SetFile existing = FindSetFile(platform_.files, homeDir_, newSetName_, ".Set");
  if (existing.matches > 1) {
    window_.ShowError(SeveralSetFiles(homeDir_, newSetName_), text::kErrorCaption);
    return std::nullopt;
  }
  // Taken before the question: what the player agrees to replace is the file as it was then.
  NewSet named{existing.path, platform_.files.StampOf(existing.path), newSetName_};
  if (existing.matches == 1 &&
      platform_.dialogs.ShowMessage(
          Format(Tr("The board set %1 exists already. Replace it with the new set?"), named.path),
          text::kMessageCaption, MessageButtons::LosingOkCancel) != Answer::Ok)
    return std::nullopt;
  return named;
}

void BoardSetCommands::AddBoard() {
  if (editor_) return editor_->Raise();
  // A board drawn with no set loaded would belong to none: it would be merged into whichever
  // set came next, or dropped at exit.
  const LoadedSet& loaded = game_.loaded;
  if (!loaded.SetLoaded) {
    window_.ShowError(Tr(text::kNoSetOpen), text::kErrorCaption);
    return;
  }
  std::optional<std::int16_t> offer = OfferedNumber(loaded.Boards);
  if (!offer) {
    window_.ShowError(Tr(text::kEveryNumberTaken), text::kErrorCaption);
    return;
  }
  std::optional<std::int16_t> number = AskBoardNumber(platform_.dialogs, *offer);
  if (!number) return;
  if (loaded.Boards.FindNumber(*number) != nullptr) {
    window_.ShowError(Tr(text::kBoardNumberTaken), text::kErrorCaption);
    return;
  }
  EditedBoard board{*number};
  InitBoardGrid(board.EditGrid);
  OpenEditor(board, false);
}

void BoardSetCommands::DeleteBoard() {
  const Board* shown = game_.loaded.ShownBoard;
  if (shown == nullptr) return;
  // The editor's Save would bring a deleted board back, or store it into a set that moved on.
  if (EditorBlocksSetChange()) return;
  if (shown->Number == 1) {
    window_.ShowError(Tr(text::kCannotDeleteFirstBoard), text::kOldErrorCaption);
    return;
  }
  // The game lets no reference outlive the board: the window shows the one in its place.
  file_.Change(
      {BoardSetChange::Kind::Delete, shown->Number, {}, BoardSetChange::Base::Record, shown->Grid});
  window_.RepaintWindow();
  file_.Changed();
}

void BoardSetCommands::ModifyBoard() {
  if (editor_) return editor_->Raise();
  const Board* shown = game_.loaded.ShownBoard;
  if (shown == nullptr) return;
  OpenEditor({shown->Number, shown->Grid}, true);
}

void BoardSetCommands::NextBoard() {
  const LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr) return;
  int index = loaded.Boards.IndexOf(loaded.ShownBoard);
  game_.ShowBoard(loaded.Boards.At(index + 1 < loaded.Boards.Count() ? index + 1 : 0));
  window_.RepaintWindow();
}

void BoardSetCommands::PrevBoard() {
  const LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr) return;
  int index = loaded.Boards.IndexOf(loaded.ShownBoard);
  game_.ShowBoard(loaded.Boards.At(index > 0 ? index - 1 : loaded.Boards.Count() - 1));
  window_.RepaintWindow();
}

void BoardSetCommands::SetUpGame() {
  SetupDialog dialog(game_);
  platform_.dialogs.RunDialog(kDialogSetUp, dialog);
  // However it ended, the window shows the start board again.
  game_.ShowStartBoard();
  window_.RepaintWindow();
}

}  // namespace wyrm
