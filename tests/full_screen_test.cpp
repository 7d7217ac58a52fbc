// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"
#include "ui/PreferencesFile.h"

// F11 and the fullscreen preference: the window full screen and back in every state of the
// game, the layout worked out from the full-screen window, the recorded size kept for the
// window's return, and the choice kept for the next start.
namespace wyrm::test {
namespace {

// The preferences file of this test's own config folder.
std::string OwnPreferencesPath() {
  return *PreferencesPath(std::getenv("XDG_CONFIG_HOME"), nullptr);
}

std::string TextOf(const std::string& path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

// What the game's state looks like to the player, to see F11 leave it alone.
struct Seen {
  bool inGame, intro, paused, timer;
  bool operator==(const Seen&) const = default;
};

Seen SeenIn(const GameHarness& h) {
  const Game& game = h.game->game();
  return {game.round.InGame, game.field.Intro, game.IsPaused(), h.host.TimerRunning()};
}

struct State {
  const char* name;
  std::function<void(GameHarness&)> reach;
};

void Play(GameHarness& h) {
  h.game->OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().field.Intro; }));
}

TEST(FullScreen, F11InEveryStateEntersAndLeavesItOncePerPressAndEscapeDoesNotLeave) {
  const std::vector<State> states = {
      {"out of a game", [](GameHarness&) {}},
      {"the countdown", [](GameHarness& h) { h.game->OnCommand(CommandId::NewGame); }},
      {"running", Play},
      {"paused",
       [](GameHarness& h) {
         Play(h);
         h.game->OnCommand(CommandId::Pause);
       }},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    GameHarness h;
    ASSERT_TRUE(h.game->LoadPreferences(OwnPreferencesPath()).empty());
    state.reach(h);
    const Seen before = SeenIn(h);
    const ScreenLayout& layout = h.game->screen().layout();

    h.game->OnKeyDown(Key::F11, false);
    EXPECT_TRUE(h.host.fullScreen);
    EXPECT_TRUE(h.game->preferences().fullscreen);
    EXPECT_EQ(layout.CellSize, 30) << "laid out from the whole 1280 x 1024 window";
    EXPECT_EQ(TextOf(OwnPreferencesPath()), "fullscreen = on\n");
    // Held down, the key does not take the window back out; nor does Escape.
    h.game->OnKeyDown(Key::F11, true);
    h.game->OnKeyDown(Key::Escape, false);
    EXPECT_TRUE(h.host.fullScreen);
    EXPECT_EQ(SeenIn(h), before) << "the game goes on as it was";

    h.game->OnKeyDown(Key::F11, false);
    EXPECT_FALSE(h.host.fullScreen);
    EXPECT_EQ(layout.CellSize, 14);
    EXPECT_EQ(TextOf(OwnPreferencesPath()), "fullscreen = off\n");
    EXPECT_EQ(SeenIn(h), before);
  }
}

TEST(FullScreen, TheLayoutFollowsTheFullScreenWindowAndTheRecordedSizeWaitsForItsReturn) {
  GameHarness h;
  const ScreenLayout& layout = h.game->screen().layout();
  h.host.Resize(1024, 768);
  h.host.screenWidth = 1920, h.host.screenHeight = 1080;
  h.game->OnKeyDown(Key::F11, false);
  // By the rule for any size: min((1080 - 40) / 30, 1920 / 42).
  EXPECT_EQ(layout.CellSize, 34);
  EXPECT_EQ(layout.PanelLeft, 31 * 34 + 17);
  EXPECT_EQ(h.game->game().bar.BarLength, 340);
  // The panel's lines are blanked out to the full-screen window's edge, not the recorded one's
  // (which lies left of the panel here).
  bool setNameSeen = false;
  for (const FakeSurface::TextCall& line : h.host.surface.texts)
    if (line.at.y == layout.CellSize) {
      setNameSeen = true;
      EXPECT_EQ(line.opaque.left + line.opaque.width, 1920) << line.text;
    }
  EXPECT_TRUE(setNameSeen);

  // The window manager gives the full-screen window another size (the screen changed): the
  // layout follows it, and the size to come back to stays.
  h.host.Resize(1280, 1024, SizeKind::FullScreen);
  EXPECT_EQ(layout.CellSize, 30);
  // Minimised and restored, it is still full screen.
  h.host.Resize(160, 40, SizeKind::Minimized);
  h.host.Resize(1280, 1024, SizeKind::FullScreen);
  EXPECT_EQ(layout.CellSize, 30);
  EXPECT_EQ(layout.WindowWidth, 1024);
  EXPECT_EQ(layout.WindowHeight, 768);

  h.game->OnKeyDown(Key::F11, false);
  EXPECT_EQ(layout.CellSize, 24) << "back at the recorded 1024 x 768";

  // Maximised before, the window goes back to maximised, which keeps the last normal layout.
  h.host.Resize(1280, 1024, SizeKind::Maximized);
  h.game->OnKeyDown(Key::F11, false);
  EXPECT_EQ(layout.CellSize, 34);
  h.game->OnKeyDown(Key::F11, false);
  EXPECT_EQ(layout.CellSize, 24);
  EXPECT_EQ(layout.WindowWidth, 1024);
}

TEST(FullScreen, TheChoiceIsKeptAndTheNextStartOpensFullScreenAtTheRecordedSizeBehind) {
  {
    GameHarness first;
    first.game->LoadPreferences(OwnPreferencesPath());
    Preferences chosen = first.game->preferences();
    chosen.fullscreen = true;
    EXPECT_FALSE(first.game->ChangePreferences(chosen));
    EXPECT_TRUE(first.host.fullScreen) << "a choice in the dialog takes effect at once";
    first.Close();
  }
  GameHarness next(GameHarness::DefaultBoards(), /*start=*/false);
  next.game->LoadPreferences(OwnPreferencesPath());
  next.Start();
  EXPECT_TRUE(next.host.fullScreen);
  const ScreenLayout& layout = next.game->screen().layout();
  EXPECT_EQ(layout.CellSize, 30);
  EXPECT_EQ(layout.WindowWidth, 640);
  EXPECT_EQ(layout.WindowHeight, 480);

  Preferences chosen = next.game->preferences();
  chosen.fullscreen = false;
  EXPECT_FALSE(next.game->ChangePreferences(chosen));
  EXPECT_FALSE(next.host.fullScreen);
  EXPECT_EQ(layout.CellSize, 14);
  EXPECT_EQ(TextOf(OwnPreferencesPath()), "fullscreen = off\n");
}

}  // namespace
}  // namespace wyrm::test
