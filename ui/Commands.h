// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "ui/GameWindow.h"

namespace wyrm {

// What the menu commands, keys and mouse buttons of the game window do, as tables.
using Operation = void (GameWindow::*)();

struct CommandBinding {
  int id;
  Operation operation;
};

inline constexpr std::array<CommandBinding, 17> kCommandTable = {{
    {cmd::NewGame, &GameWindow::NewGame},
    {cmd::SavedGame, &GameWindow::LoadSavedGame},
    {cmd::SetUpGame, &GameWindow::SetUpGame},
    {cmd::OpenBoardSet, &GameWindow::SwitchBoardSet},
    {cmd::Pause, &GameWindow::PauseGame},
    {cmd::Continue, &GameWindow::ContinueGame},
    {cmd::StopGame, &GameWindow::StopGame},
    {cmd::Quit, &GameWindow::QuitGame},
    {cmd::NextBoard, &GameWindow::NextBoard},
    {cmd::PrevBoard, &GameWindow::PrevBoard},
    {cmd::AddBoard, &GameWindow::AddBoard},
    {cmd::DeleteBoard, &GameWindow::DeleteBoard},
    {cmd::ModifyBoard, &GameWindow::ModifyBoard},
    {cmd::CreateBoardSet, &GameWindow::CreateBoardSet},
    {cmd::TopScores, &GameWindow::OpenScoreWindow},
    {cmd::HowToPlay, &GameWindow::ShowHowToPlay},
    {cmd::About, &GameWindow::ShowAbout},
}};

// Keys act only outside the board-start countdown; the board keys only outside a game. A key
// held down repeats only where that harms nothing: browsing does, but the keys that change
// the set act once a press, so a held Delete cannot empty it.
struct KeyBinding {
  Key key;
  Operation operation;
  bool outsideGameOnly;
  bool repeats;
};

inline constexpr std::array<KeyBinding, 7> kKeyTable = {{
    {Key::Up, &GameWindow::PauseGame, false, true},
    {Key::Down, &GameWindow::ContinueGame, false, true},
    {Key::PageUp, &GameWindow::NextBoard, true, true},
    {Key::PageDown, &GameWindow::PrevBoard, true, true},
    {Key::F10, &GameWindow::ModifyBoard, true, false},
    {Key::Insert, &GameWindow::AddBoard, true, false},
    {Key::Delete, &GameWindow::DeleteBoard, true, false},
}};

}  // namespace wyrm
