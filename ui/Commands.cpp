// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Commands.h"

#include <array>

#include "posix/Translation.h"
#include "resources/DialogTemplates.h"
#include "ui/GameWindow.h"
#include "ui/InfoDialogs.h"
#include "ui/LastGameFile.h"

namespace wyrm {

// The window's pieces as the commands act on them; the window gives them out only to read.
struct CommandPieces {
  // Returned by reference, so a row's handler acts on the window's own set commands, with their
  // open editor and the set being created, and not on a copy of them.
  static BoardSetCommands& Sets(GameWindow& w) { return w.sets_; }
  static ScoreWindows& TopScores(GameWindow& w) { return w.scoreWindows_; }
  // Only the Saved Game row goes through here; commands that are the window's own work, such as
  // New Game and Pause, call the window directly.
  static SavedGames& Saved(GameWindow& w) { return w.savedGames_; }
};

namespace {

using enum CommandId;
using enum MenuPopup;
using A = Available;
// Names the `true` in a row's third field, which would say little as a bare bool; the other rows
// write `false`.
constexpr bool kSeparated = true;
// For rows without a key: the field is an optional, empty here, while Pause fills it with
// `CommandKey{Key::Up}`.
constexpr std::nullopt_t kNoKey = std::nullopt;
// Builds the keys of the five board commands. `repeats` is true for Page Up and Page Down, which
// only step through the set and wrap at its ends. It is false for Insert, Delete and F10, whose
// commands change the set or open the editor: each deletion shows another board in the old one's
// place, so a repeated Delete would go on to that one.
constexpr CommandKey kBoardKey(Key key, bool repeats) {
  return {key, true, repeats};
}

// Sized by its rows, so that a row added is never a row left empty.
const auto kCommands = std::to_array<Command>({
    {NewGame, Play, false, TrNoop("&New Game"), A::Always, kNoKey,
     [](GameWindow& w) { w.NewGame(); }},
    {SavedGame, Play, false, TrNoop("&Saved Game"), A::OutOfGame, kNoKey,
     [](GameWindow& w) { CommandPieces::Saved(w).LoadSavedGame(); }},
    {SetUpGame, Play, false, TrNoop("Set up &Game"), A::SetUpOffered, kNoKey,
     [](GameWindow& w) { CommandPieces::Sets(w).SetUpGame(); }},
    {OpenBoardSet, Play, false, TrNoop("Open Board Set"), A::OutOfGame, kNoKey,
     [](GameWindow& w) { CommandPieces::Sets(w).SwitchBoardSet(); }},
    {WatchLastBoard, Play, kSeparated, TrNoop("&Watch Last Board"), A::LastGameToWatch, kNoKey,
     [](GameWindow& w) { w.WatchLastBoard(); }},
    {OpenReplay, Play, false, TrNoop("&Open Replay..."), A::OutOfGameNoEditor, kNoKey,
     [](GameWindow& w) { w.OpenReplay(); }},
    {SaveReplay, Play, false, TrNoop("Save &Replay..."), A::LastGameOutOfGame, kNoKey,
     [](GameWindow& w) {
       // The pointer is null while no finished game is kept, and the command then does nothing;
       // the check stands here as well as in the row's availability.
       if (const GameRecord* last = w.lastGame()) SaveReplayAs(w.platform(), *last);
     }},
    {Pause, Play, kSeparated, TrNoop("&Pause"), A::Running, CommandKey{Key::Up},
     [](GameWindow& w) { w.PauseGame(); }},
    {Continue, Play, false, TrNoop("&Continue"), A::Paused, CommandKey{Key::Down},
     [](GameWindow& w) { w.ContinueGame(); }},
    {StopGame, Play, kSeparated, TrNoop("S&top Game"), A::Always, kNoKey,
     [](GameWindow& w) { w.StopGame(); }},
    {Quit, Play, false, TrNoop("&Quit"), A::Always, kNoKey, [](GameWindow& w) { w.QuitGame(); }},
    {NextBoard, Options, false, TrNoop("&Next Board"), A::BoardsOffered,
     kBoardKey(Key::PageUp, true), [](GameWindow& w) { CommandPieces::Sets(w).NextBoard(); }},
    {PrevBoard, Options, false, TrNoop("P&rev Board"), A::BoardsOffered,
     kBoardKey(Key::PageDown, true), [](GameWindow& w) { CommandPieces::Sets(w).PrevBoard(); }},
    {AddBoard, Options, kSeparated, TrNoop("&Add Board"), A::BoardsOffered,
     kBoardKey(Key::Insert, false), [](GameWindow& w) { CommandPieces::Sets(w).AddBoard(); }},
    {DeleteBoard, Options, false, TrNoop("&Delete Board"), A::BoardsOffered,
     kBoardKey(Key::Delete, false), [](GameWindow& w) { CommandPieces::Sets(w).DeleteBoard(); }},
    {ModifyBoard, Options, false, TrNoop("&Modify Board"), A::BoardsOffered,
     kBoardKey(Key::F10, false), [](GameWindow& w) { CommandPieces::Sets(w).ModifyBoard(); }},
    {CreateBoardSet, Options, false, TrNoop("&Create New Board Set"), A::OutOfGame, kNoKey,
     [](GameWindow& w) { CommandPieces::Sets(w).CreateBoardSet(); }},
    {TopScores, Options, kSeparated, TrNoop("View &Top Scores"), A::OutOfGame, kNoKey,
     [](GameWindow& w) { CommandPieces::TopScores(w).Open(); }},
    {Preferences, Options, kSeparated, TrNoop("Pr&eferences..."), A::Resting, kNoKey,
     [](GameWindow& w) { w.ChoosePreferences(); }},
    // A running game is not paused behind the information dialogs: the timer keeps ticking.
    {HowToPlay, Help, false, TrNoop("&How to Play..."), A::Always, kNoKey,
     [](GameWindow& w) { RunInfoDialog(w.platform().dialogs, kDialogHowTo); }},
    {About, Help, false, TrNoop("&About WyrmPath..."), A::Always, kNoKey,
     [](GameWindow& w) { RunInfoDialog(w.platform().dialogs, kDialogAbout); }},
});

}  // namespace

// A view of the static table, in row order, valid for as long as the program runs.
// CommandMenu::Refresh walks it whenever the menu's facts change.
std::span<const Command> Commands() {
  return kCommands;
}

// Finds the row for a command's number. The result points into the static table, so the caller
// keeps it freely and never deletes it, but must check for null.
const Command* FindCommand(int id) {
  // The row's id is turned into a number, not `id` into a CommandId, so a number that belongs to
  // no command simply matches nothing. Were two rows to share an id, the earlier would win.
  for (const Command& command : kCommands)
    if (Number(command.id) == id) return &command;
  return nullptr;
}

}  // namespace wyrm
