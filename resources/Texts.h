// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm::text {

// The texts the game shows the player outside its menu and dialog templates: captions,
// prompts, messages and the panel's formats. Those marked KEPT are the game's own, word for
// word and letter for letter, odd spellings included ("Wyrmpath", "Cannot the first board"):
// players know them so, and they are never corrected. The others are ours and may be
// improved. Messages built around a name or a number keep their small joining pieces beside
// the code that joins them.

// --- Captions of message boxes and input boxes
inline constexpr char kErrorCaption[] = "WyrmPath Error Message";     // KEPT
inline constexpr char kOldErrorCaption[] = "Wyrmpath Error Message";  // KEPT, two messages
inline constexpr char kMessageCaption[] = "WyrmPath Message";         // KEPT
inline constexpr char kDataEntryCaption[] = "Data Entry";             // KEPT
inline constexpr char kTopScoreCaption[] = "Top Score";               // KEPT

// --- Prompts
inline constexpr char kEnterNewSetName[] = "Enter name of new set:";  // KEPT
inline constexpr char kEnterGameName[] = "Enter name of game:";       // KEPT
inline constexpr char kEnterPlayerName[] = "Enter Name:";             // KEPT
inline constexpr char kSaveThisGame[] = "Save this Game?";            // KEPT

// --- Messages
inline constexpr char kCannotFindSet[] = "Cannot find that board set";             // KEPT
inline constexpr char kInvalidBoardNumber[] = "Selected invalid Board number";     // KEPT
inline constexpr char kBoardNumberTaken[] = "That board number is already taken";  // KEPT
inline constexpr char kCannotDeleteFirstBoard[] = "Cannot the first board";        // KEPT
inline constexpr char kSetHasNoBoards[] = "This board set has no boards yet";
inline constexpr char kEveryNumberTaken[] = "Every board number is taken";
inline constexpr char kNoSetOpen[] =
    "No board set is open. Open a board set or create one, then add boards to it.";
inline constexpr char kFinishEditorFirst[] =
    "Finish the board in the editor first: Save it or Cancel it, then change the set.";
inline constexpr char kChangesWillBeLost[] =
    "The changes to this board set could not be saved and will be lost. Go on?";
// Why a set cannot be opened, after "Cannot open the board set NAME: ".
inline constexpr char kSetTooLargeForTheFormat[] =
    "it is larger than a set of 65,536 boards, the most a set can hold";
inline constexpr char kSetTooLargeForTheMemory[] = "there is not enough memory to hold it";
// Why a file cannot be written, after "Cannot save ... NAME: ", as "the disk is full" is.
inline constexpr char kNoMemoryToWrite[] = "there is not enough memory to write it";
// Why a set's change did not reach its file, after "Cannot save the board set NAME: ".
inline constexpr char kSetStillBeingWritten[] =
    "another program is still writing it. Your change is kept, and goes into the file with "
    "your next change or when you leave the set.";
inline constexpr char kClearTopScores[] = "Clear the top scores?";
// The heading of the editor's question about a board that can be finished but costs lives.
inline constexpr char kRiskyBoardHeading[] = "This board can be finished, but it is risky:";
inline constexpr char kStoreEditedBoard[] = "Store the board being edited before WyrmPath closes?";
// Added to the question while the board is a new set's first: the set exists only with it.
inline constexpr char kNewSetNeedsItsBoard[] = " Without it the new board set is not made.";
inline constexpr char kSetWithoutFile[] =
    "These boards belong to no board set file, so they cannot be saved. Use Create New Board "
    "Set to give a set a name.";

// --- Window captions and buttons of the owned windows
inline constexpr char kEditorCaption[] = "Board";      // KEPT
inline constexpr char kSaveButton[] = "Save";          // KEPT
inline constexpr char kCancelButton[] = "Cancel";      // KEPT
inline constexpr char kScoresCaption[] = "TopScores";  // KEPT
// TRANSLATORS: a button of the top scores window, 130 pixels wide: about 18 characters.
inline constexpr char kResetScoresButton[] = "Reset Scores";  // KEPT
// TRANSLATORS: a button of the top scores window, 130 pixels wide: about 18 characters.
inline constexpr char kCloseButton[] = "Close";  // KEPT

// --- The answers to the question about a board being edited as the window closes
inline constexpr char kStoreAnswer[] = "Store";
inline constexpr char kThrowAwayAnswer[] = "Throw Away";
inline constexpr char kGoBackAnswer[] = "Go Back";
// --- The answers to the question about changes that could not be written as the window closes
inline constexpr char kRetryAnswer[] = "Retry";
inline constexpr char kQuitWithoutSavingAnswer[] = "Quit Without Saving";
// The question itself: the files that could not be written, each with why, come between.
inline constexpr char kUnwrittenAtCloseHeading[] = "These changes could not be saved:";
inline constexpr char kUnwrittenAtCloseQuestion[] =
    "Retry to try again now, Quit Without Saving to lose them, or Go Back to the game.";
// Said on the way out of an end asked from outside, after the file and why.
inline constexpr char kLostAtEnd[] = "The changes made to it are lost.";
// --- The answers to a question about a change another program made to the same board or set
inline constexpr char kStoreMineAnswer[] = "Store Mine";
inline constexpr char kKeepTheirsAnswer[] = "Keep Theirs";
inline constexpr char kStoreAsBoardAnswer[] = "Store as Board ";  // then the number
inline constexpr char kBringBackAnswer[] = "Bring Back";
inline constexpr char kDeleteItAnswer[] = "Delete It";
inline constexpr char kAddToThatSetAnswer[] = "Add to That Set";
inline constexpr char kOtherNameAnswer[] = "Other Name";
// --- What a screen reader names in place of the pictures
inline constexpr char kGameViewName[] = "WyrmPath game";
inline constexpr char kEditorGridName[] = "Board grid";

// --- The panel's lines (printf formats; the widths are part of the look). Each runs from the
// panel's left edge to the window's, and a translation must fit there at the default size.

// TRANSLATORS: a line of the panel beside the board: the board shown and the number of
// boards. With the numbers at their widest ("-32768", "65536") it must fit 199 pixels at the
// default window size, about 30 characters; this English takes 138.
inline constexpr char kBoardCountFormat[] = "Board : %-2i of  %-2i ";  // KEPT
// TRANSLATORS: a line of the panel beside the board: the level. With the number at its widest
// ("-32768") it must fit 199 pixels at the default window size, about 30 characters; this
// English takes 78.
inline constexpr char kLevelFormat[] = "Level : %2i";  // KEPT
// TRANSLATORS: a line of the panel beside the board: the best score so far. With the number at
// its widest ("-2147483648") it must fit 199 pixels at the default window size, about 30
// characters; this English takes 133.
inline constexpr char kTopScoreFormat[] = "TopScore : %10li";  // KEPT
// TRANSLATORS: a line of the panel beside the board: the score. With the number at its widest
// ("-2147483648") it must fit 199 pixels at the default window size, about 30 characters;
// this English takes 136. The leading blanks line its colon up with the others'.
inline constexpr char kScoreFormat[] = "      Score : %10li";  // KEPT
// TRANSLATORS: a line of the panel beside the board: the seconds played. With the number at
// its widest ("-2147483648") it must fit 199 pixels at the default window size, about 30
// characters; this English takes 139. The leading blanks line its colon up with the others'.
inline constexpr char kTimeFormat[] = "       Time :  %10li";  // KEPT

}  // namespace wyrm::text
