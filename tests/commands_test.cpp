// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Commands.h"

#include <gtest/gtest.h>

#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "resources/DialogTemplates.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuSituations.h"

namespace wyrm::test {
namespace {

using Ids = std::vector<CommandId>;
using enum CommandId;
using menu::kAfterAGame;
using menu::kNoGame;
using menu::kNoSet;
using menu::kPaused;
using menu::kRunning;

TEST(Commands, TurnKeysAndMouseButtonsStepThroughTheFourDirections) {
  struct Case {
    const char* input;
    std::function<void(GameWindow&)> press;
    Direction after;
  };
  const Case cases[] = {
      {"Right arrow", [](GameWindow& g) { g.OnKeyDown(Key::Right, false); }, Direction::Right},
      {"Left arrow", [](GameWindow& g) { g.OnKeyDown(Key::Left, false); }, Direction::Left},
      {"right button", [](GameWindow& g) { g.OnRightButtonReleased(); }, Direction::Right},
      {"left button", [](GameWindow& g) { g.OnLeftButtonReleased(); }, Direction::Left},
  };
  for (const Case& c : cases) {
    GameHarness h;
    c.press(*h.game);
    EXPECT_EQ(h.game->game().field.Direction, c.after) << c.input;
    // Every auto-repeated key-down turns once more: four make a full circle.
    for (int i = 0; i < 3; ++i) c.press(*h.game);
    EXPECT_EQ(h.game->game().field.Direction, Direction::Up) << c.input;
  }
}

TEST(Commands, EveryKeyAndButtonIsIgnoredDuringTheCountdownButTheMenuStillPauses) {
  GameHarness h;
  h.game->OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.game->game().field.Intro);
  const Board* shown = h.game->game().loaded.ShownBoard;
  for (Key key : {Key::Right, Key::Left, Key::Up, Key::Down, Key::PageUp, Key::PageDown,
                  Key::Insert, Key::Delete, Key::F10})
    h.game->OnKeyDown(key, false);
  h.game->OnLeftButtonReleased();
  h.game->OnRightButtonReleased();
  EXPECT_EQ(h.game->game().field.Direction, Direction::Up);
  EXPECT_EQ(h.game->game().loaded.ShownBoard, shown);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_TRUE(h.dialogs.dialogsRun.empty());

  h.game->OnCommand(CommandId::Pause);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kPaused);
}

TEST(Commands, AfterAStopDuringTheCountdownTheBoardKeysActAsTheirMenuCommandsDo) {
  struct Outcome {
    int shown = 0;
    int boards = 0;
    std::vector<std::string> dialogs;
    std::size_t editors = 0;
    bool operator==(const Outcome&) const = default;
  };
  // Stopped on board 1 before the first move, then board 2 shown by the menu (the board keys
  // must not refuse board 1 only), then one input.
  auto after = [](bool pausedFirst, const std::function<void(GameWindow&)>& input) {
    GameHarness h;
    h.game->OnCommand(CommandId::NewGame);
    h.Tick(5);
    if (pausedFirst) h.game->OnCommand(CommandId::Pause);
    h.dialogs.answers.push_back(Answer::Cancel);  // no, do not save it
    h.game->OnCommand(CommandId::StopGame);
    h.game->OnCommand(CommandId::NextBoard);
    h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.PressEscape(); });
    input(*h.game);
    return Outcome{h.game->game().loaded.ShownBoard ? h.game->game().loaded.ShownBoard->Number : 0,
                   h.game->game().loaded.Boards.Count(), h.dialogs.dialogsRun,
                   h.host.OwnedWindows("Board").size()};
  };
  const std::pair<Key, CommandId> keys[] = {{Key::PageUp, CommandId::NextBoard},
                                            {Key::PageDown, CommandId::PrevBoard},
                                            {Key::Insert, CommandId::AddBoard},
                                            {Key::Delete, CommandId::DeleteBoard},
                                            {Key::F10, CommandId::ModifyBoard}};
  const Outcome idle{2, 3, {}, 0};
  for (bool paused : {false, true}) {
    for (auto [key, command] : keys) {
      SCOPED_TRACE(KeyName(key) + (paused ? ", paused first" : ""));
      Outcome byMenu = after(paused, [command = command](GameWindow& g) { g.OnCommand(command); });
      Outcome byKey = after(paused, [key = key](GameWindow& g) { g.OnKeyDown(key, false); });
      EXPECT_FALSE(byMenu == idle) << "the menu command did nothing";
      EXPECT_TRUE(byKey == byMenu);
    }
    GameHarness h;
    h.game->OnCommand(CommandId::NewGame);
    if (paused) h.game->OnCommand(CommandId::Pause);
    h.dialogs.answers.push_back(Answer::Cancel);
    h.game->OnCommand(CommandId::StopGame);
    h.game->OnRightButtonReleased();
    EXPECT_EQ(h.game->game().field.Direction, Direction::Right) << "paused " << paused;
    h.game->OnLeftButtonReleased();
    h.game->OnKeyDown(Key::Left, false);
    EXPECT_EQ(h.game->game().field.Direction, Direction::Left) << "paused " << paused;
  }
}

TEST(Commands, BoardKeysActOnlyOutsideAGame) {
  GameHarness h;
  h.game->OnKeyDown(Key::PageUp, false);  // Page Up shows the next board
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 2);
  h.game->OnKeyDown(Key::PageDown, false);
  h.game->OnKeyDown(Key::PageDown, false);  // Page Down from the first wraps to the last
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 3);

  h.game->OnCommand(CommandId::NewGame);
  h.Tick(30);  // past the countdown
  ASSERT_FALSE(h.game->game().field.Intro);
  for (bool paused : {false, true}) {
    if (paused) h.game->OnKeyDown(Key::Up, false);
    for (Key key : {Key::PageUp, Key::PageDown, Key::Insert, Key::Delete, Key::F10})
      h.game->OnKeyDown(key, false);
    EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 1) << "paused " << paused;
    EXPECT_TRUE(h.dialogs.dialogsRun.empty()) << "paused " << paused;
    EXPECT_TRUE(h.host.OwnedWindows("Board").empty()) << "paused " << paused;
  }
}

// A held key sends a press and then a run of repeats; the keys that change the set must act
// once for the whole of it, while browsing may go on with the repeats.
TEST(Commands, AHeldKeyChangesTheSetOnceAPressWhileBrowsingRepeats) {
  struct Case {
    Key key;
    int shownAfter;  // the board shown after a press and seven repeats
    int boardsAfter;
    std::size_t editorsAfter;
    std::size_t dialogsAfter;  // the number dialog of Insert
  };
  const Case cases[] = {
      {Key::PageUp, 5, 5, 0, 0},  // from board 2, eight steps round the set of five
      {Key::PageDown, 4, 5, 0, 0},
      {Key::Delete, 3, 4, 0, 0},  // board 2 deleted, board 3 shown, and no more
      {Key::Insert, 2, 5, 1, 1},
      {Key::F10, 2, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    GameHarness h(Numbered({1, 2, 3, 4, 5}));
    h.game->OnCommand(CommandId::NextBoard);
    if (c.key == Key::Insert)
      h.dialogs.dialogScripts.push_back([](FakeDialogHost& d) { d.Press(dlg::GetIntOk); });
    h.game->OnKeyDown(c.key, false);
    for (int i = 0; i < 7; ++i) h.game->OnKeyDown(c.key, true);
    EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, c.shownAfter);
    EXPECT_EQ(h.game->game().loaded.Boards.Count(), c.boardsAfter);
    EXPECT_EQ(h.host.OwnedWindows("Board").size(), c.editorsAfter);
    EXPECT_EQ(h.dialogs.dialogsRun.size(), c.dialogsAfter);
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front().text;
    EXPECT_EQ(ReadBytes(h.File("standard.set")).size(), c.boardsAfter * kBoardRecordSize);
  }
}

TEST(Commands, UpPausesAndDownContinuesOnlyInAGame) {
  GameHarness h;
  h.game->OnKeyDown(Key::Up, false);
  h.game->OnKeyDown(Key::Down, false);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kNoGame);

  h.game->OnCommand(CommandId::NewGame);
  h.Tick(30);
  h.game->OnKeyDown(Key::Up, false);
  EXPECT_FALSE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kPaused);
  // Turning while paused takes effect with the first move after continuing.
  h.game->OnRightButtonReleased();
  h.game->OnKeyDown(Key::Down, false);
  EXPECT_TRUE(h.host.TimerRunning());
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);
  EXPECT_EQ(h.game->game().field.Direction, Direction::Right);
}

// The timer restarts its period when started again, so a Continue that restarted a running
// game's timer would hold the snake, the bar and Time still for as long as Down was held.
TEST(Commands, ContinueActsOnlyOnAPausedGameSoAHeldDownCannotHoldTheSnake) {
  GameHarness h;
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(30);
  const int starts = h.host.timerStarts;
  h.game->OnKeyDown(Key::Down, false);
  for (int i = 0; i < 20; ++i) h.game->OnKeyDown(Key::Down, true);
  h.game->OnCommand(CommandId::Continue);  // as a menu whose state is stale would send it
  EXPECT_EQ(h.host.timerStarts, starts);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);

  h.game->OnKeyDown(Key::Up, false);
  h.game->OnKeyDown(Key::Down, false);
  EXPECT_EQ(h.host.timerStarts, starts + 1);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);
}

TEST(Commands, AnUnknownCommandDoesNothing) {
  GameHarness h;
  int repaints = h.host.repaints;
  h.game->OnCommand(999);
  h.game->OnKeyDown(Key::Space, false);  // a key of the editor's alone
  EXPECT_EQ(h.host.repaints, repaints);
  EXPECT_EQ(h.host.EnabledCommands(), kNoGame);
}

TEST(MenuStates, EachSituationOffersExactlyItsCommands) {
  GameHarness h;
  EXPECT_EQ(h.host.EnabledCommands(), kNoGame) << "set loaded, no game";
  h.game->OnCommand(CommandId::NewGame);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning) << "game running";
  h.game->OnCommand(CommandId::Pause);
  EXPECT_EQ(h.host.EnabledCommands(), kPaused) << "game paused";
  h.game->OnCommand(CommandId::Continue);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning) << "continued";
  h.dialogs.answers.push_back(Answer::Cancel);  // no save
  h.game->OnCommand(CommandId::StopGame);
  EXPECT_EQ(h.host.EnabledCommands(), kAfterAGame) << "stopped";
}

TEST(MenuStates, StopWithNoSetLoadedStillOffersTheSetCommands) {
  GameHarness h(std::vector<Board>{});  // no standard.set
  EXPECT_EQ(h.host.EnabledCommands(), kNoSet);
  h.game->OnCommand(CommandId::StopGame);
  EXPECT_EQ(h.host.EnabledCommands(), kNoGame);
  // The board commands then find no board and do nothing.
  int repaints = h.host.repaints;
  for (CommandId id :
       {CommandId::NextBoard, CommandId::PrevBoard, CommandId::DeleteBoard, CommandId::ModifyBoard})
    h.game->OnCommand(id);
  EXPECT_EQ(h.host.repaints, repaints);
  EXPECT_TRUE(h.host.OwnedWindows("Board").empty());
}

}  // namespace
}  // namespace wyrm::test

namespace wyrm::test {
namespace {

// The key table is the only place a key gets its meaning: a key mapped anew acts with the
// rules of what it is mapped to, and a key mapped to nothing does nothing.
TEST(Commands, AKeyMappedAnewActsAsWhatItIsMappedTo) {
  GameHarness h;
  KeyTable& keys = h.game->keys();
  keys.Map(Key::P, {KeyAction::What::Command, CommandId::Pause});
  keys.Map(Key::N, {KeyAction::What::Command, CommandId::NextBoard, true, false});
  keys.Map(Key::Up, {});
  keys.Map(Key::A, {KeyAction::What::TurnRight});

  h.game->OnKeyDown(Key::N, false);
  h.game->OnKeyDown(Key::N, true);  // mapped not to repeat
  EXPECT_EQ(h.game->game().loaded.ShownBoard->Number, 2);
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(30);
  h.game->OnKeyDown(Key::A, false);
  EXPECT_EQ(h.game->game().field.Direction, Direction::Right);
  h.game->OnKeyDown(Key::Up, false);
  EXPECT_EQ(h.host.EnabledCommands(), kRunning);
  const Board* inPlay = h.game->game().loaded.ShownBoard;
  h.game->OnKeyDown(Key::N, false);  // outside a game only
  EXPECT_EQ(h.game->game().loaded.ShownBoard, inPlay);
  h.game->OnKeyDown(Key::P, false);
  EXPECT_EQ(h.host.EnabledCommands(), kPaused);
  EXPECT_FALSE(h.host.TimerRunning());
}

// Every input reaches the game as a value stamped with the tick it came in and the window
// system's time of the event behind it, which a held key's repeats share with its presses.
TEST(Commands, EachInputIsStampedWithItsTickAndTheWindowSystemsTime) {
  GameHarness h;
  h.host.inputTimeMs = 1000;
  h.game->OnCommand(CommandId::NewGame);
  Input last = h.game->lastInput();
  EXPECT_EQ(last.kind, Input::Kind::Command);
  EXPECT_EQ(last.command, static_cast<int>(CommandId::NewGame));
  EXPECT_EQ(last.tick, 0);
  EXPECT_EQ(last.timeMs, 1000);

  h.Tick(30);
  h.host.inputTimeMs = 2500;
  h.game->OnKeyDown(Key::Left, true);
  last = h.game->lastInput();
  EXPECT_EQ(last.kind, Input::Kind::Key);
  EXPECT_EQ(last.key, Key::Left);
  EXPECT_TRUE(last.repeat);
  EXPECT_EQ(last.tick, 30);
  EXPECT_EQ(last.timeMs, 2500);

  h.host.inputTimeMs = 2600;
  h.game->OnRightButtonReleased();
  last = h.game->lastInput();
  EXPECT_EQ(last.kind, Input::Kind::Button);
  EXPECT_EQ(last.button, MouseButton::Right);
  EXPECT_EQ(last.tick, 30);
  EXPECT_EQ(last.timeMs, 2600);
}

}  // namespace
}  // namespace wyrm::test
