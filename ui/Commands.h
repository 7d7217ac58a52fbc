// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Keys.h"
#include "posix/Translation.h"

namespace wyrm {

class GameWindow;

// The menu commands by their ids; the platform carries the number.
enum class CommandId : std::int16_t {
  NewGame = 101,
  SetUpGame = 102,
  AddBoard = 103,
  DeleteBoard = 104,
  ModifyBoard = 105,
  Quit = 106,
  StopGame = 107,
  CreateBoardSet = 108,
  OpenBoardSet = 109,
  SavedGame = 110,
  WatchLastBoard = 111,
  SaveReplay = 112,
  OpenReplay = 113,
  NextBoard = 301,
  PrevBoard = 302,
  TopScores = 303,
  Pause = 306,
  Continue = 307,
  Preferences = 308,
  HowToPlay = 310,
  About = 311,
};

constexpr int Number(CommandId id) {
  return static_cast<int>(id);
}

// What the menu's availability is computed from: the game's state, and the little the menu
// remembers of the moments that offered or withdrew the set's commands. Out of a game those
// are offered from a set opened with boards, a new set named or a stop, and withdrawn by the
// start, a set opened empty (Set up Game only), a set let go for another (the board commands,
// and Set up Game too when a new set is made) and a saved game's set being reopened (Set up
// Game). A last game is kept from the end of the first game on.
struct MenuFacts {
  bool inGame = false;
  bool paused = false;
  bool setUpOffered = false;
  bool boardsOffered = false;
  // A last game is kept, to watch again; the board editor is open.
  bool lastGame = false;
  bool editorOpen = false;
  bool operator==(const MenuFacts&) const = default;
};

// When a command can be chosen.
enum class Available : std::uint8_t {
  Always,
  OutOfGame,
  SetUpOffered,   // out of a game, while offered
  BoardsOffered,  // out of a game, while offered
  Running,        // a game that is not paused
  Paused,
  LastGameOutOfGame,  // out of a game, once a last game is kept
  Resting,            // out of a game, or in a paused one
  LastGameToWatch,    // a last game kept, out of a game, the editor closed
  OutOfGameNoEditor,  // out of a game, the editor closed
};

constexpr bool IsAvailable(Available when, const MenuFacts& facts) {
  switch (when) {
    case Available::Always:
      return true;
    case Available::OutOfGame:
      return !facts.inGame;
    case Available::SetUpOffered:
      return !facts.inGame && facts.setUpOffered;
    case Available::BoardsOffered:
      return !facts.inGame && facts.boardsOffered;
    case Available::Running:
      return facts.inGame && !facts.paused;
    case Available::Paused:
      return facts.inGame && facts.paused;
    case Available::LastGameOutOfGame:
      return !facts.inGame && facts.lastGame;
    case Available::Resting:
      return !facts.inGame || facts.paused;
    case Available::LastGameToWatch:
      return facts.lastGame && !facts.inGame && !facts.editorOpen;
    case Available::OutOfGameNoEditor:
      return !facts.inGame && !facts.editorOpen;
  }
  return false;
}

// The menu bar "WyrmPath_Menu": its popups, in order.
enum class MenuPopup : std::uint8_t { Play, Options, Help };
inline constexpr std::string_view kMenuName = "WyrmPath_Menu";
// TRANSLATORS: In the menu texts "&" marks the letter typed with Alt: keep one in each, and no
// two items of one menu (nor two menus of the bar) on the same letter.
inline constexpr std::string_view kPopupTitles[] = {TrNoop("&Play"), TrNoop("&Options"),
                                                    TrNoop("&Help!")};

// A key that gives a command: outside the board-start countdown, and for the board keys only
// outside a game. A held key repeats only where that harms nothing: browsing does, but the
// keys that change the set act once a press, so a held Delete cannot empty it.
struct CommandKey {
  Key key;
  bool outsideGameOnly = false;
  bool repeats = true;
};

// One command: its id, where its menu item stands ("&" marks the mnemonic), its key, when it
// is available and what it does, on the piece that does the work.
struct Command {
  CommandId id;
  MenuPopup popup;
  bool separatorBefore;
  std::string_view text;
  Available available;
  std::optional<CommandKey> key;
  void (*run)(GameWindow& window);
};

// Every command, in menu order (ui/Commands.cpp).
std::span<const Command> Commands();
// The command of that id; null for none.
const Command* FindCommand(int id);

// The facts a program has before its window is set up: the menu as it is first built.
inline constexpr MenuFacts kFactsBeforeSetUp{.setUpOffered = true};

}  // namespace wyrm
