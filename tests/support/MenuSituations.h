// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/Commands.h"

// The commands the menu offers in the situations most tests meet, in the order of their
// numbers as the test double lists them: one place to change when a command is added.
namespace wyrm::test::menu {

using Ids = std::vector<CommandId>;
using enum CommandId;

// A set loaded and no game yet.
inline const Ids kNoGame = {NewGame,    SetUpGame, AddBoard,       DeleteBoard,  ModifyBoard,
                            Quit,       StopGame,  CreateBoardSet, OpenBoardSet, SavedGame,
                            OpenReplay, NextBoard, PrevBoard,      TopScores,    Preferences,
                            HowToPlay,  About};
// Once a game has ended: its last board can be watched again and the game saved as a replay.
inline const Ids kAfterAGame = {
    NewGame,        SetUpGame,    AddBoard,    DeleteBoard,    ModifyBoard, Quit,       StopGame,
    CreateBoardSet, OpenBoardSet, SavedGame,   WatchLastBoard, SaveReplay,  OpenReplay, NextBoard,
    PrevBoard,      TopScores,    Preferences, HowToPlay,      About};
inline const Ids kRunning = {NewGame, Quit, StopGame, Pause, HowToPlay, About};
inline const Ids kPaused = {NewGame, Quit, StopGame, Continue, Preferences, HowToPlay, About};
// No set loaded, none offered.
inline const Ids kNoSet = {NewGame,      Quit,      StopGame,   CreateBoardSet,
                           OpenBoardSet, SavedGame, OpenReplay, TopScores,
                           Preferences,  HowToPlay, About};

}  // namespace wyrm::test::menu
