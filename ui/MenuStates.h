// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "platform/WindowHost.h"
#include "resources/CommandIds.h"

namespace wyrm {

// Describes the menu's availability as constant data: a MenuChange pairs a list of command ids to
// enable with a list to gray, and ApplyMenuChange passes both to the window. An id in neither list
// keeps the state it had, so what the player sees depends on the changes applied before. Changes
// therefore work in sequence, such as kGameStarted, kPaused, kContinued and kGameStopped.
class GameWindow;

// Which menu commands an operation makes available and which it grays, at the moment it
// applies them. The menu is the record of availability; it shows a pause, which the game
// keeps (Game::IsPaused).
struct MenuChange {
  // The spans only view their ids, so the arrays behind them must outlive the MenuChange, as the
  // constants in menu_ids do.
  std::span<const int> enable;
  std::span<const int> gray;
};

namespace menu_ids {
inline constexpr int kSetUp[] = {cmd::SetUpGame};
inline constexpr int kBoardCommands[] = {cmd::AddBoard, cmd::DeleteBoard, cmd::ModifyBoard,
                                         cmd::NextBoard, cmd::PrevBoard};
inline constexpr int kSetCommands[] = {cmd::SetUpGame,   cmd::AddBoard,  cmd::DeleteBoard,
                                       cmd::ModifyBoard, cmd::NextBoard, cmd::PrevBoard};
inline constexpr int kPause[] = {cmd::Pause};
inline constexpr int kContinue[] = {cmd::Continue};
inline constexpr int kPauseAndContinue[] = {cmd::Pause, cmd::Continue};
inline constexpr int kOutOfGame[] = {
    cmd::SetUpGame, cmd::AddBoard,     cmd::DeleteBoard, cmd::ModifyBoard,    cmd::NextBoard,
    cmd::PrevBoard, cmd::OpenBoardSet, cmd::SavedGame,   cmd::CreateBoardSet, cmd::TopScores};
// The ten ids of kOutOfGame plus Continue. A command added here but not there would stay gray
// after kGameStopped.
inline constexpr int kGrayedInGame[] = {cmd::SetUpGame,      cmd::AddBoard,     cmd::DeleteBoard,
                                        cmd::ModifyBoard,    cmd::NextBoard,    cmd::PrevBoard,
                                        cmd::TopScores,      cmd::OpenBoardSet, cmd::SavedGame,
                                        cmd::CreateBoardSet, cmd::Continue};
}  // namespace menu_ids

namespace menu_change {
using namespace menu_ids;
inline constexpr std::span<const int> kEmpty{};
inline constexpr MenuChange kWindowSetUp{kEmpty, kSetUp};
inline constexpr MenuChange kSetOpenedWithBoards{kSetCommands, kEmpty};
// Grays SetUpGame alone: board commands grayed earlier by kSwitchingSet stay gray, and enabled
// ones stay enabled.
inline constexpr MenuChange kSetOpenedEmpty{kEmpty, kSetUp};
inline constexpr MenuChange kSwitchingSet{kEmpty, kBoardCommands};
inline constexpr MenuChange kCreatingSetReleasedOld{kEmpty, kSetCommands};
inline constexpr MenuChange kCreatingSetPathChosen{kSetCommands, kEmpty};
inline constexpr MenuChange kGameStarted{kPause, kGrayedInGame};
inline constexpr MenuChange kSavedGameSwitchingSet{kEmpty, kSetUp};
inline constexpr MenuChange kPaused{kContinue, kPause};
inline constexpr MenuChange kContinued{kPause, kContinue};
inline constexpr MenuChange kGameStopped{kOutOfGame, kPauseAndContinue};
}  // namespace menu_change

void ApplyMenuChange(GameWindow& game, const MenuChange& change);
void ApplyMenuChange(WindowHost& window, const MenuChange& change);

}  // namespace wyrm
