// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string_view>

#include "resources/CommandIds.h"

namespace wyrm {

// The menu bar "WyrmPath_Menu". An item with id 0 is a separator; "&" marks the mnemonic.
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
    {cmd::NewGame, "&New Game"},
    {cmd::SavedGame, "&Saved Game"},
    {cmd::SetUpGame, "Set up &Game"},
    {cmd::OpenBoardSet, "Open Board Set"},
    {},
    {cmd::Pause, "&Pause", true},
    {cmd::Continue, "&Continue", true},
    {},
    {cmd::StopGame, "S&top Game"},
    {cmd::Quit, "&Quit"},
};
inline constexpr MenuItem kOptions[] = {
    {cmd::NextBoard, "&Next Board", true},
    {cmd::PrevBoard, "P&rev Board", true},
    {},
    {cmd::AddBoard, "&Add Board", true},
    {cmd::DeleteBoard, "&Delete Board", true},
    {cmd::ModifyBoard, "&Modify Board", true},
    {cmd::CreateBoardSet, "&Create New Board Set"},
    {},
    {cmd::TopScores, "View &Top Scores"},
};
inline constexpr MenuItem kHelp[] = {
    {cmd::HowToPlay, "&How to Play..."},
    {cmd::About, "&About WyrmPath..."},
};
}  // namespace menu_data

inline constexpr std::string_view kMenuName = "WyrmPath_Menu";

inline constexpr std::array<MenuPopup, 3> kWyrmPathMenu = {{
    {"&Play", menu_data::kPlay},
    {"&Options", menu_data::kOptions},
    {"&Help!", menu_data::kHelp},
}};

}  // namespace wyrm
