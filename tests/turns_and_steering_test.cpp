// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "ui/Commands.h"
#include "ui/GameWindow.h"

// The player's presses within one move, as the turns and steering preferences make them act:
// where the head goes on the next moves.
namespace wyrm::test {
namespace {

constexpr Preferences kImmediateTurns{};
constexpr Preferences kQueuedTurns{.turns = TurnTiming::Queued};
constexpr Preferences kImmediateDirections{.steering = Steering::Directions};
constexpr Preferences kQueuedDirections{TurnTiming::Queued, Steering::Directions};

// A press: a key, or 'l' / 'r' for the mouse buttons.
struct Press {
  Key key = Key::Space;
  char button = 0;
};
constexpr Press kMouseLeft{.button = 'l'};
constexpr Press kMouseRight{.button = 'r'};

void Give(GameWindow& game, Press press) {
  if (press.button == 'l') return game.OnLeftButtonReleased();
  if (press.button == 'r') return game.OnRightButtonReleased();
  game.OnKeyDown(press.key, false);
}

// The moves the head makes, one letter each (U, D, L, R), an x where it crashed.
std::string NextMoves(GameHarness& h, int count) {
  std::string moves;
  const PlayField& field = h.game->game().field;
  for (int i = 0; i < count && !field.Ending; ++i) {
    const int x = field.Head->X, y = field.Head->Y;
    h.TickUntil([&] { return field.Head->X != x || field.Head->Y != y || field.Ending; });
    if (field.Ending) {
      moves += 'x';
      break;
    }
    const int dx = field.Head->X - x, dy = field.Head->Y - y;
    moves += dx < 0 ? 'L' : dx > 0 ? 'R' : dy < 0 ? 'U' : 'D';
  }
  return moves;
}

// A game under `preferences`, just after its snake's fourth move up from the entrance.
void StartPlaying(GameHarness& h, const Preferences& preferences) {
  h.game->ChangePreferences(preferences);
  h.game->OnCommand(CommandId::NewGame);
  ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().field.Intro; }));
  ASSERT_EQ(NextMoves(h, 4), "UUUU");
}

struct Case {
  const char* presses;  // as the player made them, within one move
  std::vector<Press> sequence;
  Preferences preferences;
  const char* moves;  // the next three
};

TEST(TurnsAndSteering, PressesWithinOneMoveGoWhereTheTurnsAndSteeringSay) {
  const std::vector<Case> cases = {
      // Turns, immediate: the game as always; two turns one way reverse into the neck.
      {"Left", {{Key::Left}}, kImmediateTurns, "LLL"},
      {"Left Left", {{Key::Left}, {Key::Left}}, kImmediateTurns, "x"},
      {"Left Right", {{Key::Left}, {Key::Right}}, kImmediateTurns, "UUU"},
      {"both mouse buttons", {kMouseLeft, kMouseLeft}, kImmediateTurns, "x"},
      {"W does nothing", {{Key::W}, {Key::A}}, kImmediateTurns, "UUU"},
      // Turns, queued: each press a move of its own, at most two, a third replacing the last.
      {"Left Left", {{Key::Left}, {Key::Left}}, kQueuedTurns, "LDD"},
      {"Left Right", {{Key::Left}, {Key::Right}}, kQueuedTurns, "LUU"},
      {"Left Left Right", {{Key::Left}, {Key::Left}, {Key::Right}}, kQueuedTurns, "LUU"},
      {"Right Right Right", {{Key::Right}, {Key::Right}, {Key::Right}}, kQueuedTurns, "RDD"},
      {"mouse left, right", {kMouseLeft, kMouseRight}, kQueuedTurns, "LUU"},
      // Directions, immediate: the last press of the move wins, straight on and back ignored.
      {"Left", {{Key::Left}}, kImmediateDirections, "LLL"},
      {"A", {{Key::A}}, kImmediateDirections, "LLL"},
      {"Down", {{Key::Down}}, kImmediateDirections, "UUU"},
      {"Up", {{Key::Up}}, kImmediateDirections, "UUU"},
      {"Left Right", {{Key::Left}, {Key::Right}}, kImmediateDirections, "RRR"},
      {"Left Down", {{Key::Left}, {Key::Down}}, kImmediateDirections, "LLL"},
      {"D S", {{Key::D}, {Key::S}}, kImmediateDirections, "RRR"},
      {"mouse left still turns", {kMouseLeft}, kImmediateDirections, "LLL"},
      // Directions, queued: from the last waiting way, at most two, a third replacing the last.
      {"Left Down", {{Key::Left}, {Key::Down}}, kQueuedDirections, "LDD"},
      {"Left Right", {{Key::Left}, {Key::Right}}, kQueuedDirections, "LLL"},
      {"Left Left", {{Key::Left}, {Key::Left}}, kQueuedDirections, "LLL"},
      {"Down", {{Key::Down}}, kQueuedDirections, "UUU"},
      {"Left Up Down", {{Key::Left}, {Key::Up}, {Key::Down}}, kQueuedDirections, "LDD"},
      {"Left Up Right", {{Key::Left}, {Key::Up}, {Key::Right}}, kQueuedDirections, "LUU"},
      {"mouse left, right", {kMouseLeft, kMouseRight}, kQueuedDirections, "LUU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.presses) + ", " +
                 (c.preferences.turns == TurnTiming::Queued ? "queued" : "immediate") + " " +
                 (c.preferences.steering == Steering::Directions ? "directions" : "turns"));
    GameHarness h;
    StartPlaying(h, c.preferences);
    for (Press press : c.sequence) Give(*h.game, press);
    EXPECT_EQ(NextMoves(h, 3), c.moves);
  }
}

TEST(TurnsAndSteering, QueuedTurnsWaitOverAPauseAndAreForgottenWhenABoardBegins) {
  for (const Preferences& preferences : {kQueuedTurns, kQueuedDirections}) {
    const bool directions = preferences.steering == Steering::Directions;
    SCOPED_TRACE(directions ? "directions" : "turns");
    const Key second = directions ? Key::Down : Key::Left;
    GameHarness h;
    StartPlaying(h, preferences);
    h.game->OnKeyDown(Key::Left, false);
    h.game->OnKeyDown(directions ? Key::P : Key::Up, false);
    ASSERT_TRUE(h.game->game().IsPaused());
    h.game->OnKeyDown(second, false);
    h.game->OnKeyDown(directions ? Key::Space : Key::Down, false);
    ASSERT_TRUE(h.game->game().IsRunning());
    EXPECT_EQ(NextMoves(h, 3), "LDD");

    // Turns pressed as the last snake's ending runs are not the next board's.
    h.game->OnKeyDown(Key::Right, false);
    h.game->OnKeyDown(Key::Right, false);
    ASSERT_EQ(NextMoves(h, 40).back(), 'x');
    h.game->OnKeyDown(Key::Left, false);
    ASSERT_TRUE(h.TickUntil([&] { return h.game->game().field.Intro; }));
    ASSERT_TRUE(h.TickUntil([&] { return !h.game->game().field.Intro; }));
    EXPECT_EQ(NextMoves(h, 2), "UU");
  }
}

TEST(TurnsAndSteering, AChangedTurnsOrSteeringForgetsTheWaitingTurns) {
  for (const Preferences& changed : {kQueuedDirections, kImmediateTurns}) {
    GameHarness h;
    StartPlaying(h, kQueuedTurns);
    h.game->OnKeyDown(Key::Left, false);
    h.game->OnKeyDown(Key::Left, false);
    h.game->ChangePreferences(changed);
    EXPECT_EQ(NextMoves(h, 2), "UU");
  }
  GameHarness h;
  StartPlaying(h, kQueuedTurns);
  h.game->OnKeyDown(Key::Left, false);
  Preferences silent = kQueuedTurns;
  silent.sound = false;
  h.game->ChangePreferences(silent);
  EXPECT_EQ(NextMoves(h, 2), "LL") << "another preference leaves them waiting";
}

}  // namespace
}  // namespace wyrm::test
