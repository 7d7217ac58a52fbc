// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DialogTemplate.h"

namespace wyrm {

// The dialog templates of the game's resources, by name.
extern const DialogTemplate kDialogAbout;        // "Dialog_About"
extern const DialogTemplate kDialogHowTo;        // "Dialog_How_to"
extern const DialogTemplate kDialogSetUp;        // "Dialog_SetUp"
extern const DialogTemplate kDialogGetInt;       // "Dialog_GetInt"
extern const DialogTemplate kDialogUnplayable;   // "Dialog_Unplayable"
extern const DialogTemplate kDialogPreferences;  // "Dialog_Preferences"

// Control ids the dialogs' behaviour refers to.
namespace dlg {
inline constexpr int InfoOk = 101;
inline constexpr int SetupBoardField = 101;
inline constexpr int SetupBoardDown = 102;
inline constexpr int SetupBoardUp = 103;
inline constexpr int SetupLevelField = 201;
inline constexpr int SetupLevelDown = 202;
inline constexpr int SetupLevelUp = 203;
inline constexpr int GetIntOk = 101;
inline constexpr int GetIntDown = 102;
inline constexpr int GetIntUp = 103;
inline constexpr int GetIntField = 104;
inline constexpr int UnplayableHeading = 100;
inline constexpr int UnplayableStore = kAcceptButton;
inline constexpr int UnplayableBack = 2;
inline constexpr int UnplayableReason = 101;
inline constexpr int PrefsTurns = 101;
inline constexpr int PrefsSteering = 102;
inline constexpr int PrefsFullscreen = 103;
inline constexpr int PrefsSound = 104;
inline constexpr int PrefsFirstKey = 111;  // then one key field for each BoundAction, in order
inline constexpr int PrefsNote = 120;
inline constexpr int PrefsCancel = 2;
}  // namespace dlg

}  // namespace wyrm
