// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/DialogTemplates.h"

#include "posix/Translation.h"
#include "resources/AboutText.h"

namespace wyrm {
namespace {

using K = ControlKind;

constexpr ControlTemplate kAboutControls[] = {
    {101, K::DefaultButton, TrNoop("Ok"), 69, 118, 24, 14},
    {0, K::StaticCentered, TrNoop("Wyrmpath"), 2, 15, 159, 8},
    {0, K::StaticCentered, about::kLine1, 5, 22, 159, 8},
    {0, K::StaticCentered, about::kLine2, 3, 29, 159, 8},
    {0, K::StaticCentered, about::kLine3, 4, 44, 159, 8},
    {0, K::StaticCentered, about::kLine4, 3, 56, 159, 8},
    {0, K::StaticCentered, about::kLine5, 5, 70, 159, 8},
    {0, K::StaticCentered, about::kLine6, 4, 84, 159, 8},
    {0, K::StaticCentered, about::kLine7, 5, 93, 159, 8},
    {0, K::StaticCentered, about::kLine8, 5, 101, 159, 8},
    {0, K::StaticLeftWrapping, about::kNote, 7, 150, 140, 26},
    {0, K::StaticLeft, about::kFiles, 5, 139, 155, 8},
    {0, K::Icon, "wyrmpath_icon", 9, 27, 24, 16},
    {0, K::BlackFrame, "", 2, 3, 162, 175},
};

constexpr ControlTemplate kHowToControls[] = {
    {0, K::BlackFrame, "", 3, 2, 142, 123},
    {0, K::StaticLeftWrapping,
     TrNoop("The object of the game is to remove the apples from the board before the timer runs "
            "out and with out eating an obstacle or yourself."),
     7, 6, 128, 38},
    {0, K::StaticCentered, TrNoop("YOU ARE THE SNAKE!"), 9, 48, 130, 9},
    // TRANSLATORS: The How to Play lines stand in narrow fields of about 32 characters; a
    // longer translation makes the dialog wider.
    {0, K::StaticLeft, TrNoop("Turn Left : Left arrow or mouse button"), 5, 86, 130, 9},
    {0, K::StaticLeft, TrNoop("Turn Right : Right arrow or mouse button."), 5, 96, 137, 9},
    {0, K::StaticLeft, TrNoop("Up arrow will pause game."), 5, 106, 130, 9},
    {0, K::StaticLeft, TrNoop("Down arrow will continue game."), 5, 115, 130, 9},
    {0, K::Icon, "wyrmpath_icon", 66, 64, 16, 16},
    {101, K::DefaultButton, TrNoop("Ok"), 12, 62, 24, 14},
};

constexpr ControlTemplate kSetUpControls[] = {
    // TRANSLATORS: Game Setup's labels stand right-aligned left of their numbers in fields of
    // about 20 characters.
    {0, K::StaticRight, TrNoop("Play from Board Number:"), 2, 15, 83, 8, {}, {}, 101},
    {101, K::EditReadOnlyRight, "1", 92, 15, 9, 10, "100", TrNoop("Board")},
    {102, K::Button, "<", 86, 3, 15, 10, {}, TrNoop("Previous board")},
    {103, K::Button, ">", 101, 3, 15, 10, {}, TrNoop("Next board")},
    {0, K::StaticRight, TrNoop("Select Level:"), 3, 35, 82, 8, {}, {}, 201},
    {201, K::EditReadOnlyRight, "7", 92, 35, 11, 10, " 10", TrNoop("Level")},
    {202, K::Button, "<", 87, 45, 15, 10, {}, TrNoop("Previous level")},
    {203, K::Button, ">", 102, 45, 15, 10, {}, TrNoop("Next level")},
    {kAcceptButton, K::DefaultButton, TrNoop("Ok"), 35, 67, 80, 14},
};

// The dialog has no label: the field and its buttons carry their names for a screen reader.
constexpr ControlTemplate kGetIntControls[] = {
    // Add Board offers the number after the set's last one, which can be any board number.
    {104, K::EditReadOnlyCentered, "32", 41, 15, 10, 10, "-32768", TrNoop("Board number")},
    {102, K::Button, "<", 4, 30, 24, 14, {}, TrNoop("Previous number")},
    {101, K::Button, TrNoop("Ok"), 34, 30, 24, 14},
    {103, K::Button, ">", 64, 30, 24, 14, {}, TrNoop("Next number")},
};

// Asked by the board editor's Save when a board cannot be finished, or is risky (the heading
// then says so). Going back is the default; the reason may wrap to a second line rather than
// be cut.
constexpr ControlTemplate kUnplayableControls[] = {
    {100, K::StaticLeft, TrNoop("This board cannot be finished:"), 8, 8, 214, 8},
    {101, K::StaticLeftWrapping, "", 8, 20, 214, 16},
    {kAcceptButton, K::Button, TrNoop("Store Anyway"), 48, 42, 60, 14},
    {2, K::DefaultButton, TrNoop("Go Back"), 122, 42, 60, 14},
};

// Options -> Preferences: four choices, then the keys of the actions a player may bind. Each
// field has its label, whose letter reaches it with Alt, and its name for a screen reader; the
// keyboard goes through them in this order, then Ok and Cancel.
constexpr std::string_view kTurnsChoices[] = {TrNoop("Immediate"), TrNoop("Queued, one a move")};
constexpr std::string_view kSteeringChoices[] = {TrNoop("Turn left and right"),
                                                 TrNoop("Point the way (Up goes up)")};
constexpr std::string_view kOffOn[] = {TrNoop("Off"), TrNoop("On")};

// TRANSLATORS: Not shown: the widest of the key names (context "key name") in your language; the
// Preferences dialog's key fields are made wide enough for it.
constexpr std::string_view kWidestKey = TrNoop("Right Parenthesis");

// TRANSLATORS: In the Preferences dialog "&" marks the letter typed with Alt: keep one in each
// label, and no two labels on the same letter.
constexpr ControlTemplate kPreferencesControls[] = {
    {0, K::StaticRight, TrNoop("&Turns:"), 4, 9, 60, 8, {}, {}, 101},
    {101, K::Choice, "", 68, 6, 150, 14, {}, TrNoop("Turns"), 0, kTurnsChoices},
    {0, K::StaticRight, TrNoop("&Steering:"), 4, 27, 60, 8, {}, {}, 102},
    {102, K::Choice, "", 68, 24, 150, 14, {}, TrNoop("Steering"), 0, kSteeringChoices},
    {0, K::StaticRight, TrNoop("&Full screen:"), 4, 45, 60, 8, {}, {}, 103},
    {103, K::Choice, "", 68, 42, 150, 14, {}, TrNoop("Full screen"), 0, kOffOn},
    {0, K::StaticRight, TrNoop("S&ound:"), 4, 63, 60, 8, {}, {}, 104},
    {104, K::Choice, "", 68, 60, 150, 14, {}, TrNoop("Sound"), 0, kOffOn},
    {0, K::StaticLeft, TrNoop("Keys: go to a field and press the key it should have."), 6, 82, 212,
     8},
    {0, K::StaticRight, TrNoop("Turn &left:"), 4, 99, 60, 8, {}, {}, 111},
    {111, K::KeyField, "", 68, 96, 40, 14, kWidestKey, TrNoop("Turn left")},
    {0, K::StaticRight, TrNoop("Turn &right:"), 112, 99, 60, 8, {}, {}, 112},
    {112, K::KeyField, "", 176, 96, 40, 14, kWidestKey, TrNoop("Turn right")},
    {0, K::StaticRight, TrNoop("&Pause:"), 4, 117, 60, 8, {}, {}, 113},
    {113, K::KeyField, "", 68, 114, 40, 14, kWidestKey, TrNoop("Pause")},
    {0, K::StaticRight, TrNoop("&Continue:"), 112, 117, 60, 8, {}, {}, 114},
    {114, K::KeyField, "", 176, 114, 40, 14, kWidestKey, TrNoop("Continue")},
    {0, K::StaticRight, TrNoop("Go &up:"), 4, 135, 60, 8, {}, {}, 115},
    {115, K::KeyField, "", 68, 132, 40, 14, kWidestKey, TrNoop("Go up")},
    {0, K::StaticRight, TrNoop("Go l&eft:"), 112, 135, 60, 8, {}, {}, 116},
    {116, K::KeyField, "", 176, 132, 40, 14, kWidestKey, TrNoop("Go left")},
    {0, K::StaticRight, TrNoop("Go &down:"), 4, 153, 60, 8, {}, {}, 117},
    {117, K::KeyField, "", 68, 150, 40, 14, kWidestKey, TrNoop("Go down")},
    {0, K::StaticRight, TrNoop("Go r&ight:"), 112, 153, 60, 8, {}, {}, 118},
    {118, K::KeyField, "", 176, 150, 40, 14, kWidestKey, TrNoop("Go right")},
    {120, K::StaticLeftWrapping, "", 6, 170, 212, 24},
    {kAcceptButton, K::DefaultButton, TrNoop("Ok"), 110, 198, 50, 14},
    {2, K::Button, TrNoop("Cancel"), 168, 198, 50, 14},
};

}  // namespace

const DialogTemplate kDialogAbout{
    "Dialog_About", TrNoop("About WyrmPath"), "Arial", 10, 21, 65, 166, 180, kAboutControls};
const DialogTemplate kDialogHowTo{"Dialog_How_to", TrNoop("How to Play"), "", 0, 11, 58, 148, 128,
                                  kHowToControls};
const DialogTemplate kDialogSetUp{"Dialog_SetUp", TrNoop("Game Setup"), "", 0, 28, 44, 142, 92,
                                  kSetUpControls};
const DialogTemplate kDialogGetInt{"Dialog_GetInt", TrNoop("Select Integer"), "", 0, 49, 75, 92, 55,
                                   kGetIntControls};
const DialogTemplate kDialogUnplayable{
    "Dialog_Unplayable", TrNoop("WyrmPath Message"), "", 0, 20, 40, 230, 64, kUnplayableControls};
const DialogTemplate kDialogPreferences{
    "Dialog_Preferences", TrNoop("Preferences"), "", 0, 10, 10, 224, 218, kPreferencesControls};

}  // namespace wyrm
