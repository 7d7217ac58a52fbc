// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The About box's own lines: what the game is, its version and where its files live.
namespace wyrm::about {
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr std::string_view kLine1 = "Version 1.0.0";
inline constexpr std::string_view kLine2 = "A Linux snake game";
inline constexpr std::string_view kLine3 = "Eat ten apples before the";
inline constexpr std::string_view kLine4 = "timer bar runs out,";
inline constexpr std::string_view kLine5 = "then leave by the exit";
inline constexpr std::string_view kLine6 = "at the top of the board.";
inline constexpr std::string_view kLine7 = "Paint your own boards";
inline constexpr std::string_view kLine8 = "in the board editor.";
inline constexpr std::string_view kNote =
    "Free software under the GNU GPL, version 3 or later: play it, change it and share it.";
inline constexpr std::string_view kFiles = "Files: *.set, *.sav, topScore.scr";
// What --version says under the name and version.
inline constexpr std::string_view kLicence =
    "Licence GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "This is free software: you are free to change and share it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
}  // namespace wyrm::about
