// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boards/BoardSetFile.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuSituations.h"
#include "ui/Commands.h"

// The menu in every situation and after every path that leads there, the paths that leave a
// history behind included: the commands the player can choose, in the order of their ids.
namespace wyrm::test {
namespace {

using Ids = std::vector<CommandId>;
using enum CommandId;
using menu::kAfterAGame;
using menu::kNoGame;
using menu::kNoSet;
using menu::kPaused;
using menu::kRunning;

// With the board editor open no replay is offered, but one that ended can be saved.
const Ids kEditorOpenAfterAGame = {NewGame,    SetUpGame, AddBoard,       DeleteBoard,  ModifyBoard,
                                   Quit,       StopGame,  CreateBoardSet, OpenBoardSet, SavedGame,
                                   SaveReplay, NextBoard, PrevBoard,      TopScores,    Preferences,
                                   HowToPlay,  About};
// The lists keep the order of the ids because the test compares whole vectors element by element,
// so the right commands in another order would fail. This one differs from kEditorOpenAfterAGame
// by SaveReplay alone, as here no game has been played.
const Ids kEditorOpen = {NewGame,      SetUpGame,   AddBoard,  DeleteBoard,
                         ModifyBoard,  Quit,        StopGame,  CreateBoardSet,
                         OpenBoardSet, SavedGame,   NextBoard, PrevBoard,
                         TopScores,    Preferences, HowToPlay, About};
// After a stop offered the set commands with no set, an open that finds none takes back only
// Set up Game.
const Ids kBoardsWithoutSet = {NewGame,   AddBoard,    DeleteBoard,    ModifyBoard,
                               Quit,      StopGame,    CreateBoardSet, OpenBoardSet,
                               SavedGame, OpenReplay,  NextBoard,      PrevBoard,
                               TopScores, Preferences, HowToPlay,      About};
// The loaded set let go while the file dialog asks for the next.
const Ids kSwitching = {NewGame,   SetUpGame,  Quit,      StopGame,    CreateBoardSet, OpenBoardSet,
                        SavedGame, OpenReplay, TopScores, Preferences, HowToPlay,      About};

// Answers go in before the command, since the dialogs come up and are answered inside OnCommand.
// The script presses OK in the dialog, and the call returns with the new set's board editor open.
void NewSetNamed(GameHarness& h, const char* name) {
  h.dialogs.inputAnswers = {name};
  h.dialogs.dialogScripts = {[](FakeDialogHost& d) { d.Press(dlg::GetIntOk); }};
  h.game->OnCommand(CreateBoardSet);
}

// A game of a hundred ticks, stopped without saving it.
void PlayAndStop(GameHarness& h) {
  h.game->OnCommand(NewGame);
  h.Tick(100);
  // StopGame asks its question during the call, so the answer has to be queued first. The cases
  // that use this helper go on from a game that has ended, for example to watch its last board.
  h.dialogs.answers.push_back(Answer::No);
  h.game->OnCommand(StopGame);
}

// Answers Ok to the question at the stop, then gives the name for the file. The name carries no
// extension: "g" is read back by the resuming case as g.sav in the harness folder.
void SaveGameOf(GameHarness& h, const char* name) {
  h.game->OnCommand(NewGame);
  h.dialogs.answers.push_back(Answer::Ok);
  h.dialogs.inputAnswers = {name};
  h.game->OnCommand(StopGame);
}

// Each row gives a way to reach a state and the exact commands enabled there. Several rows reach
// the same list by different routes, which catches a command left on or off by the route taken.
TEST(MenuStates, EverySituationAndEveryPathOffersExactlyItsCommands) {
  struct Case {
    const char* path;
    bool withSet;
    std::function<void(GameHarness&)> steps;
    Ids after;
    Ids whileAsked = {};  // in the first dialog or box the steps meet, where it matters
  };
  const auto none = [](GameHarness&) {};
  // The inner lambda copies id, because it runs from the loop below, after choose has returned and
  // its parameter is gone.
  const auto choose = [](CommandId id) { return [id](GameHarness& h) { h.game->OnCommand(id); }; };
  const Case cases[] = {
      {"started with a set", true, none, kNoGame},
      {"started with no set", false, none, kNoSet},
      {"a game begun", true, choose(NewGame), kRunning},
      {"a game paused", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         h.game->OnCommand(Pause);
       },
       kPaused},
      {"a game paused by Up and continued by Down", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         h.Tick(30);
         // Up pauses and Down continues. The list expected is the plain kRunning, so a pause by
         // key must leave no trace in the menu once it is over.
         h.game->OnKeyDown(Key::Up, false);
         h.game->OnKeyDown(Key::Down, false);
       },
       kRunning},
      {"a game paused as the keyboard went", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         // Losing the keyboard has to give the same menu as choosing Pause, so both rows share
         // kPaused.
         h.game->OnKeyboardLost();
       },
       kPaused},
      {"a game stopped", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         // Cancel at this question does not call off the stop: the row ends in kAfterAGame. While
         // the question is up the menu is still kRunning, so the commands change after the answer
         // and not before.
         h.dialogs.answers.push_back(Answer::Cancel);
         h.game->OnCommand(StopGame);
       },
       kAfterAGame, kRunning},
      {"a game stopped, then another begun and paused", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         h.dialogs.answers.push_back(Answer::Cancel);
         h.game->OnCommand(StopGame);
         // The second game starts with a finished one behind it. Its paused menu must equal that
         // of a first game, so nothing offered after the earlier game may linger.
         h.game->OnCommand(NewGame);
         h.game->OnCommand(Pause);
       },
       kPaused},
      {"a game lost", true,
       [](GameHarness& h) {
         h.game->OnCommand(NewGame);
         // With zero lives a single crash ends the game. No key is pressed during the 400 ticks,
         // and the row relies on the snake being lost within them.
         SceneOf(*h.game).round.Lives = 0;
         h.dialogs.inputAnswers = {std::nullopt};
         h.Tick(400);
       },
       kAfterAGame},
      {"the last board watched", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(WatchLastBoard);
       },
       kRunning},
      {"the last board watched and paused by Space", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(WatchLastBoard);
         // Five ticks in, the replay is still running, so Space has something to pause. A paused
         // replay shares kPaused with a paused game.
         h.Tick(5);
         h.game->OnKeyDown(Key::Space, false);
       },
       kPaused},
      {"the last board watched, paused and gone on by the menu", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(WatchLastBoard);
         h.game->OnCommand(Pause);
         h.game->OnCommand(Continue);
       },
       kRunning},
      {"the last board watched to its end", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(WatchLastBoard);
         // 400 ticks outlast the recording of a 100-tick game, so the replay reaches its end
         // unaided and the menu returns to kAfterAGame.
         h.Tick(400);
       },
       kAfterAGame},
      {"the last board watched and ended by Escape", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(WatchLastBoard);
         // Escape cuts the replay short, yet the menu must match that of a replay watched to its
         // end.
         h.game->OnKeyDown(Key::Escape, false);
       },
       kAfterAGame},
      {"a board edited after a game", true,
       [](GameHarness& h) {
         PlayAndStop(h);
         h.game->OnCommand(ModifyBoard);
       },
       kEditorOpenAfterAGame},
      {"Open Replay cancelled", true,
       [](GameHarness& h) {
         h.dialogs.fileAnswers = {std::nullopt};
         h.game->OnCommand(OpenReplay);
       },
       kNoGame},
      {"Stop Game with no set", false, choose(StopGame), kNoGame},
      {"Stop Game with no set, then an open cancelled", false,
       [](GameHarness& h) {
         h.game->OnCommand(StopGame);
         h.dialogs.fileAnswers = {std::nullopt};
         h.game->OnCommand(OpenBoardSet);
       },
       kBoardsWithoutSet, kNoGame},
      {"an open cancelled with no set", false,
       [](GameHarness& h) {
         h.dialogs.fileAnswers = {std::nullopt};
         h.game->OnCommand(OpenBoardSet);
       },
       kNoSet, kNoSet},
      {"another set opened", true,
       [](GameHarness& h) {
         WriteSetFile(h.File("other.set"), Numbered({5}));
         h.dialogs.fileAnswers = {h.File("other.set")};
         h.game->OnCommand(OpenBoardSet);
       },
       kNoGame, kSwitching},
      {"an open cancelled with a set", true,
       [](GameHarness& h) {
         // A cancel brings the previous set back: from kSwitching while asked, the menu returns to
         // kNoGame and not to kNoSet.
         h.dialogs.fileAnswers = {std::nullopt};
         h.game->OnCommand(OpenBoardSet);
       },
       kNoGame, kSwitching},
      {"an empty set opened in place of one", true,
       [](GameHarness& h) {
         // A file that opens but holds no boards counts as no set, so the menu falls to kNoSet
         // although a set was loaded before.
         WriteSetFile(h.File("empty.set"), {});
         h.dialogs.fileAnswers = {h.File("empty.set")};
         h.game->OnCommand(OpenBoardSet);
       },
       kNoSet, kSwitching},
      {"a set opened by New Game with no set", false,
       [](GameHarness& h) {
         WriteSetFile(h.File("late.set"), Numbered({2}));
         h.dialogs.fileAnswers = {h.File("late.set")};
         // With no set, New Game first asks for one and then goes straight into play, so a single
         // command leads from kNoSet to kRunning.
         h.game->OnCommand(NewGame);
       },
       kRunning, kNoSet},
      {"a new set named, its editor open", true, [](GameHarness& h) { NewSetNamed(h, "mine"); },
       kEditorOpen},
      {"a new set given up in its editor and in the file dialog", true,
       [](GameHarness& h) {
         NewSetNamed(h, "mine");
         // The file dialog opens from within the press on Cancel, so its answer must be waiting
         // before the editor is dismissed.
         h.dialogs.fileAnswers = {std::nullopt};
         h.host.OwnedWindows("Board").at(0)->Press(501);  // Cancel
       },
       kBoardsWithoutSet},
      {"a saved game resumed", true,
       [](GameHarness& h) {
         SaveGameOf(h, "g");
         h.dialogs.fileAnswers = {h.File("g.sav")};
         h.game->OnCommand(SavedGame);
       },
       kRunning},
      {"Saved Game cancelled with no set", false,
       [](GameHarness& h) {
         // Both lists are kNoGame: the menu has already left kNoSet by the time the file is asked
         // for, and the cancel does not put it back.
         h.dialogs.fileAnswers = {std::nullopt};
         h.game->OnCommand(SavedGame);
       },
       kNoGame, kNoGame},
      {"the board keys outside a game", true,
       [](GameHarness& h) {
         h.game->OnKeyDown(Key::PageUp, false);
         h.game->OnKeyDown(Key::PageDown, false);
       },
       kNoGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new harness per row keeps one row's history out of the next. An empty board list starts
    // the game with no set.
    GameHarness h = c.withSet ? GameHarness() : GameHarness(std::vector<Board>{});
    std::optional<Ids> asked;
    h.dialogs.whileModal = [&] {
      // Keeps the list from the first dialog, so a later one in the same steps cannot overwrite
      // it.
      if (!asked) asked = h.host.EnabledCommands();
    };
    c.steps(h);
    EXPECT_EQ(h.host.EnabledCommands(), c.after);
    if (!c.whileAsked.empty()) {
      // asked is an optional, and an empty one differs from any list, so a row that expects a
      // dialog also fails when none came up.
      EXPECT_EQ(asked, c.whileAsked);
    }
  }
}

// Word for word, in the menu's order; "-" is a separator.
TEST(MenuStates, TheMenuBarReadsAsItAlwaysHas) {
  std::string bar;
  // -1 matches no popup, so the first command opens the first popup's line.
  int popup = -1;
  for (const Command& command : Commands()) {
    if (static_cast<int>(command.popup) != popup) {
      popup = static_cast<int>(command.popup);
      // The newline goes between popups, so none leads the text. A popup's first command takes
      // this branch, and a separator flag on it would not show.
      bar += std::string(bar.empty() ? "" : "\n") + std::string(kPopupTitles[popup]) + ":";
    } else if (command.separatorBefore) {
      bar += " -";
    }
    // For &New Game this adds " &New Game (101)". The ids need not rise along the menu: Saved Game
    // (110) comes right after it.
    bar += " " + std::string(command.text) + " (" + std::to_string(Number(command.id)) + ")";
  }
  EXPECT_EQ(bar,
            "&Play: &New Game (101) &Saved Game (110) Set up &Game (102) Open Board Set (109) - "
            "&Watch Last Board (111) &Open Replay... (113) Save &Replay... (112) - &Pause (306) "
            "&Continue (307) - S&top Game (107) &Quit (106)\n"
            "&Options: &Next Board (301) P&rev Board (302) - &Add Board (103) &Delete Board (104) "
            "&Modify Board (105) &Create New Board Set (108) - View &Top Scores (303) - "
            "Pr&eferences... (308)\n"
            "&Help!: &How to Play... (310) &About WyrmPath... (311)");
}

}  // namespace
}  // namespace wyrm::test
