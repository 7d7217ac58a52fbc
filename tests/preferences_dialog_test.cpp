// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "resources/DialogTemplates.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/InLocale.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"
#include "ui/KeyBindings.h"

// Options -> Preferences on the test double: what Ok, Cancel and Escape do with the player's
// choice, the keys it binds as they act in play, and the keys it refuses with their word.
namespace wyrm::test {
namespace {

// Drives the Preferences dialog through scripts that a fake dialog host runs in place of a player.
// Each script chooses settings, presses keys in the key fields and leaves by a button or key; the
// tests then compare the game's preferences, the text of the file and the snake's moves. A script
// has to be queued before the command that opens the dialog. Key fields have consecutive control
// numbers in the order of BoundAction, so an action's number added to the first field's gives its
// field.
int FieldOf(BoundAction action) {
  return dlg::PrefsFirstKey + static_cast<int>(action);
}

// Byte for byte, so the comparisons also fix the order of the lines and their ends.
std::string TextOf(const std::string& path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

// A game whose preferences file is in a folder of its own, none there at first.
struct Prefs {
  // Loading from a path with no file must bring no complaint. It also tells the game where a later
  // Ok writes.
  Prefs() { EXPECT_TRUE(h.game->LoadPreferences(path).empty()); }
  // Opens the dialog and lets `script` answer it.
  void Open(std::function<void(FakeDialogHost&)> script) {
    // The script waits in the queue until the command opens the dialog. An empty queue afterwards
    // proves that the dialog did open and has run the script, so scripts may capture the caller's
    // locals by reference.
    h.dialogs.dialogScripts.push_back(std::move(script));
    h.game->OnCommand(CommandId::Preferences);
    EXPECT_TRUE(h.dialogs.dialogScripts.empty());
  }
  GameHarness h;
  TempDir config;
  // Built from config and so declared after it, since members are initialised in order of
  // declaration. The folder wyrmpath does not exist yet; the first save has to create it.
  std::string path = config.File("wyrmpath/wyrmpath.conf");
};

// The moves the head makes, one letter each (U, D, L, R).
std::string NextMoves(GameHarness& h, int count) {
  std::string moves;
  const PlayField& field = h.game->game().field;
  for (int i = 0; i < count && !field.Ending; ++i) {
    // Copies, because the reference to the field follows the live game and the head will have
    // moved on after the ticks.
    const int x = field.Head->X, y = field.Head->Y;
    h.TickUntil([&] { return field.Head->X != x || field.Head->Y != y || field.Ending; });
    const int dx = field.Head->X - x, dy = field.Head->Y - y;
    // Ending is tested first: a move that ends the life gives 'x' whatever its direction, and the
    // loop then stops. y grows downwards, so a negative dy is U.
    moves += field.Ending ? 'x' : dx < 0 ? 'L' : dx > 0 ? 'R' : dy < 0 ? 'U' : 'D';
  }
  return moves;
}

void StartPlaying(GameHarness& h) {
  h.game->OnCommand(CommandId::NewGame);
  // The intro has to pass before moves can be counted. The four moves after it leave the snake
  // heading up, the state from which the tests read their first turn.
  ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().field.Intro; }));
  ASSERT_EQ(NextMoves(h, 4), "UUUU");
}

TEST(PreferencesDialog, OkAppliesAndKeepsTheChoiceCancelAndEscapeChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(FakeDialogHost&)> end;
    bool applied;
  };
  // Every way out follows the same five changes, so only the last step decides. Escape must leave
  // the dialog even from a key field, where other keys are taken as a binding.
  const std::vector<Case> cases = {
      {"Ok", [](FakeDialogHost& d) { d.Press(kAcceptButton); }, true},
      {"Enter", [](FakeDialogHost& d) { d.PressEnter(); }, true},
      {"Cancel", [](FakeDialogHost& d) { d.Press(dlg::PrefsCancel); }, false},
      {"Escape", [](FakeDialogHost& d) { d.PressEscape(); }, false},
      {"Escape in a key field",
       [](FakeDialogHost& d) { d.PressKey(FieldOf(BoundAction::Pause), Key::Escape); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game and folder for each case, so nothing saved by Ok can be taken for the work of
    // Cancel.
    Prefs p;
    p.Open([&](FakeDialogHost& d) {
      d.Choose(dlg::PrefsTurns, 1);
      d.Choose(dlg::PrefsSteering, 1);
      d.Choose(dlg::PrefsFullscreen, 1);
      d.Choose(dlg::PrefsSound, 0);
      d.PressKey(FieldOf(BoundAction::GoUp), Key::Z);
      c.end(d);
    });
    Preferences chosen{TurnTiming::Queued, Steering::Directions, true, false};
    chosen.KeyFor(BoundAction::GoUp) = Key::Z;
    if (c.applied) {
      // The file has one line for each of the four settings but only one for keys: actions still
      // on their default key are not written.
      EXPECT_EQ(p.h.game->preferences(), chosen);
      EXPECT_FALSE(p.h.dialogs.soundOn);
      EXPECT_EQ(TextOf(p.path),
                "turns = queued\nsteering = directions\nfullscreen = on\nsound = off\n"
                "key-go-up = Z\n");
    } else {
      // Cancelling leaves no file at all, not even one with the defaults, and the sound keeps its
      // state.
      EXPECT_EQ(p.h.game->preferences(), Preferences{});
      EXPECT_TRUE(p.h.dialogs.soundOn);
      EXPECT_FALSE(std::filesystem::exists(p.path));
    }
  }
}

TEST(PreferencesDialog, ItShowsThePreferencesInForceAndPauseAndContinueFollowTheSteering) {
  Prefs p;
  std::filesystem::create_directories(p.config.File("wyrmpath"));
  const std::string text = "steering = directions\nkey-pause = F1\n";
  WriteBytes(p.path, {text.begin(), text.end()});
  // The second load: the constructor's found no file, as this one is written only after it.
  ASSERT_TRUE(p.h.game->LoadPreferences(p.path).empty());
  p.Open([](FakeDialogHost& d) {
    EXPECT_EQ(d.ChoiceOf(dlg::PrefsSteering), 1);
    EXPECT_EQ(d.ChoiceOf(dlg::PrefsSound), 1);
    EXPECT_EQ(d.focused, dlg::PrefsTurns);
    // Reads the control's text at the moment of the call, so the same call shows the new text
    // after the steering changes.
    auto shown = [&d](BoundAction a) { return d.controlText[FieldOf(a)]; };
    EXPECT_EQ(shown(BoundAction::Pause), "F1");
    EXPECT_EQ(shown(BoundAction::Continue), "Space");
    EXPECT_EQ(shown(BoundAction::GoLeft), "A");
    EXPECT_EQ(shown(BoundAction::TurnLeft), "Left");
    // Changing the steering swaps the default keys at once, before any Ok: Continue goes from
    // Space to Down. F1 was set by the player, so Pause keeps it.
    d.Choose(dlg::PrefsSteering, 0);
    EXPECT_EQ(shown(BoundAction::Pause), "F1") << "the player's own key stays";
    EXPECT_EQ(shown(BoundAction::Continue), "Down");
    d.Press(dlg::PrefsCancel);
  });
  // Cancel drops the steering tried out in the dialog, and the file stays as it was written above.
  EXPECT_EQ(TextOf(p.path), "steering = directions\nkey-pause = F1\n");
}

TEST(PreferencesDialog, ABoundKeyActsInPlayAndTheKeyItReplacesNoLonger) {
  {
    SCOPED_TRACE("steering by turns");
    Prefs p;
    p.Open([](FakeDialogHost& d) {
      d.PressKey(FieldOf(BoundAction::TurnLeft), Key::J);
      d.PressKey(FieldOf(BoundAction::Pause), Key::Digit1);
      d.Press(kAcceptButton);
    });
    StartPlaying(p.h);
    // Left and Up are the default keys of Turn left and Pause when steering by turns. Once
    // replaced they must neither turn nor pause: the game runs on and the head goes straight up.
    p.h.game->OnKeyDown(Key::Left, false);
    p.h.game->OnKeyDown(Key::Up, false);
    EXPECT_TRUE(p.h.game->game().IsRunning());
    EXPECT_EQ(NextMoves(p.h, 2), "UU");
    // One press makes one quarter turn, from up to left; the second L shows that the turn is not
    // repeated.
    p.h.game->OnKeyDown(Key::J, false);
    EXPECT_EQ(NextMoves(p.h, 2), "LL");
    p.h.game->OnKeyDown(Key::Digit1, false);
    EXPECT_TRUE(p.h.game->game().IsPaused());
  }
  {
    SCOPED_TRACE("steering by directions, as on a French keyboard");
    Prefs p;
    p.Open([](FakeDialogHost& d) {
      d.Choose(dlg::PrefsSteering, 1);
      d.PressKey(FieldOf(BoundAction::GoLeft), Key::Q);
      d.PressKey(FieldOf(BoundAction::GoUp), Key::Z);
      d.Press(kAcceptButton);
    });
    StartPlaying(p.h);
    // A and W are the defaults that Q and Z replace. Each is pressed while the snake moves across
    // its direction, A going up and W going left, so a key still bound would show as a turn.
    p.h.game->OnKeyDown(Key::A, false);
    EXPECT_EQ(NextMoves(p.h, 2), "UU");
    p.h.game->OnKeyDown(Key::Q, false);
    EXPECT_EQ(NextMoves(p.h, 2), "LL");
    p.h.game->OnKeyDown(Key::W, false);
    EXPECT_EQ(NextMoves(p.h, 2), "LL");
    p.h.game->OnKeyDown(Key::Z, false);
    EXPECT_EQ(NextMoves(p.h, 1), "U");
    p.h.game->OnKeyDown(Key::Left, false);
    EXPECT_EQ(NextMoves(p.h, 1), "L") << "the arrows point the way beside the player's keys";
  }
}

TEST(PreferencesDialog, AKeyAnotherActionHasOrTheGameKeepsIsRefusedWithItsWord) {
  struct Case {
    BoundAction action;
    Key key;
    Modifiers held;
    const char* word;  // null: taken
  };
  // The steering is by turns, yet keys of the Go actions count as taken too. An arrow belongs to
  // its direction beside the letter: Left is refused to Go up as the key of Go left, while Up is
  // accepted for Go up although Pause has it by default. An action's own present key, as Left for
  // Turn left, is accepted again.
  const Case cases[] = {
      {BoundAction::TurnLeft, Key::Up, Modifiers::None,
       "Up is already the key of Pause: press another key"},
      {BoundAction::GoUp, Key::A, Modifiers::None,
       "A is already the key of Go left: press another key"},
      {BoundAction::GoUp, Key::Left, Modifiers::None,
       "Left is already the key of Go left: press another key"},
      {BoundAction::Continue, Key::W, Modifiers::None,
       "W is already the key of Go up: press another key"},
      {BoundAction::TurnLeft, Key::Space, Modifiers::None,
       "Space is kept for Continue: press another key"},
      {BoundAction::GoDown, Key::P, Modifiers::None, "P is kept for Pause: press another key"},
      {BoundAction::Pause, Key::F11, Modifiers::None,
       "F11 is kept for the game's own use: press another key"},
      {BoundAction::Pause, Key::Minus, Modifiers::None,
       "Minus is kept for the game's own use: press another key"},
      {BoundAction::Continue, Key::Delete, Modifiers::None,
       "Delete is kept for the game's own use: press another key"},
      {BoundAction::TurnRight, Key::T, Modifiers::Alt,
       "Alt and its letters are kept for the menus: press another key"},
      {BoundAction::Continue, Key::Space, Modifiers::None, nullptr},
      {BoundAction::Pause, Key::P, Modifiers::None, nullptr},
      {BoundAction::GoUp, Key::Up, Modifiers::None, nullptr},
      {BoundAction::TurnLeft, Key::Comma, Modifiers::None, nullptr},
      {BoundAction::TurnLeft, Key::Left, Modifiers::None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameKeyName(c.key)) + " for " + std::to_string(FieldOf(c.action)));
    Prefs p;
    const int field = FieldOf(c.action);
    std::string shownBefore;
    p.Open([&](FakeDialogHost& d) {
      // Read before the key is pressed, to show that a refusal leaves the field's text alone.
      shownBefore = d.controlText[field];
      d.PressKey(field, c.key, c.held);
      if (c.word) {
        EXPECT_EQ(d.controlText[field], shownBefore);
        EXPECT_EQ(d.controlText[dlg::PrefsNote], c.word);
        // The word is not only shown in the note but also announced for the field in which the key
        // was pressed.
        EXPECT_EQ(d.heard.back(), (FakeDialogHost::Heard{field, c.word}));
      } else {
        EXPECT_EQ(d.controlText[field], GameKeyName(c.key));
      }
      // Ok still works after a refusal and has no key to keep for it.
      d.Press(kAcceptButton);
    });
    EXPECT_EQ(p.h.dialogs.beeps, c.word ? 1 : 0);
    const std::optional<Key> kept = p.h.game->preferences().KeyFor(c.action);
    // A key taken that is the action's default needs no line of its own.
    const bool isDefault = c.key == DefaultKey(c.action, Steering::Turns);
    // An empty optional means no key of the player's own. Comma for Turn left is kept as such;
    // Left for Turn left is the default and leaves it empty, just as a refused key does.
    EXPECT_EQ(kept, c.word || isDefault ? std::nullopt : std::optional<Key>(c.key));
  }
}

TEST(PreferencesDialog, KeyNamesThatAreWordsAreReadInThePlayersLanguage) {
  // Declared before Prefs, so the language is in force when the game and its dialog are made.
  InLocale locale("de_DE.UTF-8");
  Prefs p;
  p.Open([](FakeDialogHost& d) {
    d.Choose(dlg::PrefsSteering, 1);
    EXPECT_EQ(d.controlText[FieldOf(BoundAction::Continue)], "Leertaste");
    EXPECT_EQ(d.controlText[FieldOf(BoundAction::GoUp)], "W");
    // Refused, so the field keeps W. The note gives both the key and the action in German.
    d.PressKey(FieldOf(BoundAction::GoUp), Key::Space);
    EXPECT_EQ(d.controlText[dlg::PrefsNote],
              "Leertaste ist f\u00fcr \u201eWeiter\u201c reserviert: bitte eine andere Taste "
              "dr\u00fccken");
    // Two keys in a row in one field: the later one replaces the earlier, and the file below has
    // Comma alone.
    d.PressKey(FieldOf(BoundAction::GoUp), Key::PageUp);
    d.PressKey(FieldOf(BoundAction::GoUp), Key::Comma);
    EXPECT_EQ(d.controlText[FieldOf(BoundAction::GoUp)], "Komma");
    d.Press(kAcceptButton);
  });
  EXPECT_EQ(TextOf(p.path), "steering = directions\nkey-go-up = Comma\n")
      << "the file keeps the game's own names";
}

}  // namespace
}  // namespace wyrm::test
