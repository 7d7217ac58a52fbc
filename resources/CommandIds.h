// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm::cmd {

// Menu command ids of "WyrmPath_Menu".
inline constexpr int NewGame = 101;
inline constexpr int SetUpGame = 102;
inline constexpr int AddBoard = 103;
inline constexpr int DeleteBoard = 104;
inline constexpr int ModifyBoard = 105;
inline constexpr int Quit = 106;
inline constexpr int StopGame = 107;
inline constexpr int CreateBoardSet = 108;
inline constexpr int OpenBoardSet = 109;
inline constexpr int SavedGame = 110;
// The ids jump from 110 to 301 here, and 304, 305, 308 and 309 name no command in this list, so it
// can't be walked as one unbroken range. A new id must differ from all of these.
inline constexpr int NextBoard = 301;
inline constexpr int PrevBoard = 302;
inline constexpr int TopScores = 303;
inline constexpr int Pause = 306;
inline constexpr int Continue = 307;
inline constexpr int HowToPlay = 310;
inline constexpr int About = 311;

}  // namespace wyrm::cmd
