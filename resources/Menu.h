// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

#include "posix/Translation.h"
#include "resources/CommandIds.h"

namespace wyrm {

// The menu bar "WyrmPath_Menu". An item with id 0 is a separator; "&" marks the mnemonic.
// TRANSLATORS: In the menu texts "&" marks the letter typed with Alt: keep one in each, and no
// two items of one menu (nor two menus of the bar) on the same letter.
struct MenuItem {
  int id = 0;
  std::string_view text;
  bool grayed = false;  // the state the item starts in
};

struct MenuPopup {
  std::string_view title;
  std::span<const MenuItem> items;
};

namespace menu_data {
inline constexpr MenuItem kPlay[] = {
    {cmd::NewGame, TrNoop("&New Game")},
    {cmd::SavedGame, TrNoop("&Saved Game")},
    {cmd::SetUpGame, TrNoop("Set up &Game")},
    {cmd::OpenBoardSet, TrNoop("Open Board Set")},
    {},
    {cmd::Pause, TrNoop("&Pause"), true},
    {cmd::Continue, TrNoop("&Continue"), true},
    {},
    {cmd::StopGame, TrNoop("S&top Game")},
    {cmd::Quit, TrNoop("&Quit")},
};
inline constexpr MenuItem kOptions[] = {
    {cmd::NextBoard, TrNoop("&Next Board"), true},
    {cmd::PrevBoard, TrNoop("P&rev Board"), true},
    {},
    {cmd::AddBoard, TrNoop("&Add Board"), true},
    {cmd::DeleteBoard, TrNoop("&Delete Board"), true},
    {cmd::ModifyBoard, TrNoop("&Modify Board"), true},
    {cmd::CreateBoardSet, TrNoop("&Create New Board Set")},
    {},
    {cmd::TopScores, TrNoop("View &Top Scores")},
};
inline constexpr MenuItem kHelp[] = {
    {cmd::HowToPlay, TrNoop("&How to Play...")},
    {cmd::About, TrNoop("&About WyrmPath...")},
};
}  // namespace menu_data

inline constexpr std::string_view kMenuName = "WyrmPath_Menu";

inline constexpr std::array<MenuPopup, 3> kWyrmPathMenu = {{
    {TrNoop("&Play"), menu_data::kPlay},
    {TrNoop("&Options"), menu_data::kOptions},
    {TrNoop("&Help!"), menu_data::kHelp},
}};

}  // namespace wyrm
