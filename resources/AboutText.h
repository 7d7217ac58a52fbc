// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "posix/Translation.h"

// The About box's own lines: what the game is, its version and where its files live.
namespace wyrm::about {
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr std::string_view kLine1 = TrNoop("Version 1.0.0");
inline constexpr std::string_view kLine2 = TrNoop("A Linux snake game");
// TRANSLATORS: The About box's centred lines hold about 30 characters each; "Eat ten apples
// before the" / "timer bar runs out," and the two pairs after it are sentences cut over two
// lines: translate each pair as one sentence cut in two.
inline constexpr std::string_view kLine3 = TrNoop("Eat ten apples before the");
inline constexpr std::string_view kLine4 = TrNoop("timer bar runs out,");
inline constexpr std::string_view kLine5 = TrNoop("then leave by the exit");
inline constexpr std::string_view kLine6 = TrNoop("at the top of the board.");
inline constexpr std::string_view kLine7 = TrNoop("Paint your own boards");
inline constexpr std::string_view kLine8 = TrNoop("in the board editor.");
inline constexpr std::string_view kNote =
    TrNoop("Free software under the GNU GPL, version 3 or later: play it, change it and share it.");
inline constexpr std::string_view kFiles = TrNoop("Files: *.set, *.sav, topScore.scr");
// What --version says under the name and version.
inline constexpr std::string_view kLicence = TrNoop(
    "Licence GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
    "This is free software: you are free to change and share it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");
}  // namespace wyrm::about
