// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "posix/Translation.h"

namespace wyrm::text {

// The texts the game shows the player outside its menu and dialog templates: captions,
// prompts, messages and the panel's formats. Those marked KEPT are the game's own, word for
// word and letter for letter, odd spellings included ("Wyrmpath", "Cannot the first board"):
// players know them so, and they are never corrected. The others are ours and may be
// improved. Each is the English id of its translation (posix/Translation.h): a message
// translates where it is made, a caption, a button or a window's name where it is shown.

// --- Captions of message boxes and input boxes
inline constexpr const char* kErrorCaption = TrNoop("WyrmPath Error Message");  // KEPT
inline constexpr const char* kOldErrorCaption =
    TrNoop("Wyrmpath Error Message");                                       // KEPT, two messages
inline constexpr const char* kMessageCaption = TrNoop("WyrmPath Message");  // KEPT
inline constexpr const char* kDataEntryCaption = TrNoop("Data Entry");      // KEPT
inline constexpr const char* kTopScoreCaption = TrNoop("Top Score");        // KEPT

// --- Prompts
inline constexpr const char* kEnterNewSetName = TrNoop("Enter name of new set:");  // KEPT
inline constexpr const char* kEnterGameName = TrNoop("Enter name of game:");       // KEPT
inline constexpr const char* kEnterPlayerName = TrNoop("Enter Name:");             // KEPT
inline constexpr const char* kSaveThisGame = TrNoop("Save this Game?");            // KEPT

// --- Messages
inline constexpr const char* kCannotFindSet = TrNoop("Cannot find that board set");          // KEPT
inline constexpr const char* kInvalidBoardNumber = TrNoop("Selected invalid Board number");  // KEPT
inline constexpr const char* kBoardNumberTaken =
    TrNoop("That board number is already taken");                                         // KEPT
inline constexpr const char* kCannotDeleteFirstBoard = TrNoop("Cannot the first board");  // KEPT
inline constexpr const char* kSetHasNoBoards = TrNoop("This board set has no boards yet");
inline constexpr const char* kEveryNumberTaken = TrNoop("Every board number is taken");
inline constexpr const char* kNoSetOpen =
    TrNoop("No board set is open. Open a board set or create one, then add boards to it.");
inline constexpr const char* kFinishEditorFirst =
    TrNoop("Finish the board in the editor first: Save it or Cancel it, then change the set.");
inline constexpr const char* kChangesWillBeLost =
    TrNoop("The changes to this board set could not be saved and will be lost. Go on?");
// Why a set cannot be opened, after "Cannot open the board set NAME: ".
inline constexpr const char* kSetTooLargeForTheFormat =
    TrNoop("it is larger than a set of 65,536 boards, the most a set can hold");
inline constexpr const char* kSetTooLargeForTheMemory =
    TrNoop("there is not enough memory to hold it");
// Why a file cannot be written, after "Cannot save ... NAME: ", as "the disk is full" is.
inline constexpr const char* kNoMemoryToWrite = TrNoop("there is not enough memory to write it");
// Why a set's change did not reach its file, after "Cannot save the board set NAME: ".
inline constexpr const char* kSetStillBeingWritten = TrNoop(
    "another program is still writing it. Your change is kept, and goes into the file with "
    "your next change or when you leave the set.");
inline constexpr const char* kClearTopScores = TrNoop("Clear the top scores?");
// The heading of the editor's question about a board that can be finished but costs lives.
inline constexpr const char* kRiskyBoardHeading =
    TrNoop("This board can be finished, but it is risky:");
inline constexpr const char* kStoreEditedBoard =
    TrNoop("Store the board being edited before WyrmPath closes?");
// The question while the board is a new set's first: the set exists only with it.
inline constexpr const char* kStoreEditedBoardOfNewSet = TrNoop(
    "Store the board being edited before WyrmPath closes? Without it the new board set is not "
    "made.");
inline constexpr const char* kSetWithoutFile = TrNoop(
    "These boards belong to no board set file, so they cannot be saved. Use Create New Board "
    "Set to give a set a name.");

// --- Window captions and buttons of the owned windows
inline constexpr const char* kEditorCaption = TrNoop("Board");      // KEPT
inline constexpr const char* kSaveButton = TrNoop("Save");          // KEPT
inline constexpr const char* kCancelButton = TrNoop("Cancel");      // KEPT
inline constexpr const char* kScoresCaption = TrNoop("TopScores");  // KEPT
// TRANSLATORS: a button of the top scores window, 130 pixels wide: about 18 characters.
inline constexpr const char* kResetScoresButton = TrNoop("Reset Scores");  // KEPT
// TRANSLATORS: a button of the top scores window, 130 pixels wide: about 18 characters.
inline constexpr const char* kCloseButton = TrNoop("Close");  // KEPT

// --- The answers to the question about a board being edited as the window closes
inline constexpr const char* kStoreAnswer = TrNoop("Store");
inline constexpr const char* kThrowAwayAnswer = TrNoop("Throw Away");
inline constexpr const char* kGoBackAnswer = TrNoop("Go Back");
// --- The answers to the question about changes that could not be written as the window closes
inline constexpr const char* kRetryAnswer = TrNoop("Retry");
inline constexpr const char* kQuitWithoutSavingAnswer = TrNoop("Quit Without Saving");
// The question itself: the files that could not be written, each with why, come between.
inline constexpr const char* kUnwrittenAtCloseHeading = TrNoop("These changes could not be saved:");
inline constexpr const char* kUnwrittenAtCloseQuestion =
    TrNoop("Retry to try again now, Quit Without Saving to lose them, or Go Back to the game.");
// --- The answers to a question about a change another program made to the same board or set
inline constexpr const char* kStoreMineAnswer = TrNoop("Store Mine");
inline constexpr const char* kKeepTheirsAnswer = TrNoop("Keep Theirs");
inline constexpr const char* kStoreAsBoardAnswer = TrNoop("Store as Board %1");  // %1 the number
inline constexpr const char* kBringBackAnswer = TrNoop("Bring Back");
inline constexpr const char* kDeleteItAnswer = TrNoop("Delete It");
inline constexpr const char* kAddToThatSetAnswer = TrNoop("Add to That Set");
inline constexpr const char* kOtherNameAnswer = TrNoop("Other Name");
// --- What a screen reader names in place of the pictures
inline constexpr const char* kGameViewName = TrNoop("WyrmPath game");
inline constexpr const char* kEditorGridName = TrNoop("Board grid");

// --- The panel's lines (printf formats; the widths are part of the look). Each runs from the
// panel's left edge to the window's, and a translation must fit there at the default size.

// TRANSLATORS: a line of the panel beside the board: the board shown and the number of
// boards. With the numbers at their widest ("-32768", "65536") it must fit 199 pixels at the
// default window size, about 30 characters; this English takes 138.
inline constexpr const char* kBoardCountFormat = TrNoop("Board : %-2i of  %-2i ");  // KEPT
// TRANSLATORS: a line of the panel beside the board: the level. With the number at its widest
// ("-32768") it must fit 199 pixels at the default window size, about 30 characters; this
// English takes 78.
inline constexpr const char* kLevelFormat = TrNoop("Level : %2i");  // KEPT
// TRANSLATORS: a line of the panel beside the board: the best score so far. With the number at
// its widest ("-2147483648") it must fit 199 pixels at the default window size, about 30
// characters; this English takes 133.
inline constexpr const char* kTopScoreFormat = TrNoop("TopScore : %10li");  // KEPT
// TRANSLATORS: a line of the panel beside the board: the score. With the number at its widest
// ("-2147483648") it must fit 199 pixels at the default window size, about 30 characters;
// this English takes 136. The leading blanks line its colon up with the others'.
inline constexpr const char* kScoreFormat = TrNoop("      Score : %10li");  // KEPT
// TRANSLATORS: a line of the panel beside the board: the seconds played. With the number at
// its widest ("-2147483648") it must fit 199 pixels at the default window size, about 30
// characters; this English takes 139. The leading blanks line its colon up with the others'.
inline constexpr const char* kTimeFormat = TrNoop("       Time :  %10li");  // KEPT

}  // namespace wyrm::text
