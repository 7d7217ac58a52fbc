// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/Playfield.h"
#include "game/Replay.h"
#include "game/ReplayFile.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"
#include "ui/Preferences.h"

// Games played in the game window with random inputs are recorded as they go, then played
// again headless from the record alone: the grid, the panel and the bar match at every tick,
// and the game ends as it ended.
namespace wyrm::test {
namespace {

// What the player sees after a tick: the grid and the panel's counts, and the bar.
struct Seen {
  BoardGrid grid{};
  Round round;
  std::int16_t applesLeft = 0;
  std::int16_t barUsed = 0;
  std::int16_t barLength = 0;
  bool operator==(const Seen&) const = default;
};

Seen SeenIn(const Game& game) {
  Seen seen{.round = game.round,
            .applesLeft = game.field.ApplesLeft,
            .barUsed = game.bar.BarUsed,
            .barLength = game.bar.BarLength};
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) seen.grid[x][y] = game.field.CodeAt(x, y);
  // Paused or not is the window's to show; a replay runs its ticks without the pause.
  seen.round.Paused = false;
  return seen;
}

// The player mostly steers clear of what is ahead, so that games last and eat apples.
bool WallAhead(const Game& game) {
  const PlayField& field = game.field;
  if (field.Head == nullptr) return false;
  Point to = StepFrom(field.Head->X, field.Head->Y, field.Direction);
  return !InGrid(to.x, to.y) || !CanEnter(field.CodeAt(to.x, to.y));
}

std::vector<Board> WalledBoards() {
  std::vector<Board> boards;
  for (std::int16_t number : {4, 9}) {
    BoardGrid grid = OpenField();
    for (int x = 3; x < 12; ++x) grid[x][10 + number] = CellCode::Wall;
    boards.emplace_back(number, grid);
  }
  return boards;
}

struct Case {
  const char* name;
  std::vector<Board> boards;
  std::int16_t level;
  unsigned seed;
  bool resumed;    // from a saved game's round, not a new game
  bool minimises;  // minimised stretches, the ticks standing still
  bool pauses;     // pauses, keyboard lost, window resizes
  // How the keys turn the snake: whatever the player's preferences, a replay has the turns
  // as they reached the snake's direction.
  TurnTiming turns = TurnTiming::Immediate;
  Steering steering = Steering::Turns;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Where two sights differ, for the failure's message.
std::string Difference(const Seen& a, const Seen& b) {
  std::string d;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (a.grid[x][y] != b.grid[x][y])
        d += " cell " + std::to_string(x) + "," + std::to_string(y) + ": " +
             std::to_string(CodeValue(a.grid[x][y])) + " against " +
             std::to_string(CodeValue(b.grid[x][y]));
  if (!(a.round == b.round))
    d += " score " + std::to_string(a.round.Score) + "/" + std::to_string(b.round.Score) +
         " lives " + std::to_string(a.round.Lives) + "/" + std::to_string(b.round.Lives) +
         " time " + std::to_string(a.round.GameTime) + "/" + std::to_string(b.round.GameTime);
  if (a.applesLeft != b.applesLeft || a.barUsed != b.barUsed || a.barLength != b.barLength)
    d += " apples " + std::to_string(a.applesLeft) + "/" + std::to_string(b.applesLeft) + " bar " +
         std::to_string(a.barUsed) + "/" + std::to_string(b.barUsed) + " of " +
         std::to_string(a.barLength) + "/" + std::to_string(b.barLength);
  return d;
}

class ReplayDeterminism : public ::testing::TestWithParam<Case> {};

TEST_P(ReplayDeterminism, AReplayShowsEveryTickAsPlayed) {
  const Case& c = GetParam();
  GameHarness h(c.boards);
  GameWindow& g = *h.game;
  Game& scene = SceneOf(g);
  scene.ChooseStart(c.boards.front().Number, c.level);
  if (c.resumed) {
    scene.ResumeGame(
        c.boards.back().Number,
        Round{.Score = 4321, .Level = c.level, .Lives = 2, .GameTime = 77, .SecondTicks = 0});
    g.BeginBoard();
  } else {
    g.NewGame();
  }

  // The last game's name is not given, and a stopped game is not saved.
  h.dialogs.inputAnswers = {std::nullopt};
  h.dialogs.answers = {Answer::No};
  ASSERT_FALSE(g.ChangePreferences({.turns = c.turns, .steering = c.steering}));
  std::mt19937 rng(c.seed);
  std::vector<Seen> played;
  bool minimised = false;
  for (int step = 0; step < 6000 && g.game().round.InGame; ++step) {
    const std::int64_t ticksBefore = g.game().record().ticks;
    switch (std::uniform_int_distribution<int>(0, 99)(rng)) {
      case 0:
        g.OnKeyDown(Key::Left, false);
        break;
      case 1:
        g.OnKeyDown(Key::Right, false);
        break;
      case 2:
        g.OnLeftButtonReleased();
        break;
      case 3:
        if (c.pauses) g.OnCommand(CommandId::Pause);
        break;
      case 4:
        if (c.pauses) g.OnKeyboardLost();
        break;
      case 5:
        if (c.pauses) h.host.Resize(std::uniform_int_distribution<int>(300, 900)(rng), 480);
        break;
      case 7:
        // Up and Down point the snake when the arrows steer by direction.
        if (c.steering == Steering::Directions) g.OnKeyDown(Key::Up, false);
        break;
      case 8:
        if (c.steering == Steering::Directions) g.OnKeyDown(Key::Down, false);
        break;
      case 6:
        if (c.minimises) {
          minimised = !minimised;
          h.host.minimized = minimised;
          h.host.Resize(640, 480, minimised ? SizeKind::Minimized : SizeKind::Normal);
        }
        break;
      default:
        if (g.game().IsPaused() && std::uniform_int_distribution<int>(0, 9)(rng) == 0)
          g.OnCommand(CommandId::Continue);
        if (WallAhead(g.game())) g.OnKeyDown(Key::Left, false);
        h.Tick();
        break;
    }
    if (g.game().record().ticks != ticksBefore) played.push_back(SeenIn(g.game()));
  }
  if (g.game().round.InGame) g.OnCommand(CommandId::StopGame);

  const GameRecord record = g.game().record();
  ASSERT_TRUE(record.Ended());
  ASSERT_GT(played.size(), 200u) << record.outcome.gameTime;
  // A minute of play (1200 ticks) takes a few kilobytes at most.
  EXPECT_LT(EncodeReplay(record).size(), 4096 * (played.size() / 1200 + 1));

  SilentView view;
  FakeClock clock;
  Game again(view, clock);
  std::vector<std::unique_ptr<Board>> boards;
  for (const Board& board : c.boards) boards.push_back(std::make_unique<Board>(board));
  again.AddBoardsToSet(std::move(boards));
  again.SetOpened();
  ASSERT_FALSE(MissingBoard(record, again.loaded.Boards));

  ReplayRun run(record, again);
  ASSERT_TRUE(run.Start());
  BeginReplayBoard(again);
  std::size_t tick = 0;
  for (;;) {
    ReplayRun::Step step = run.Next();
    ASSERT_NE(step, ReplayRun::Step::WentWrong) << run.wrong();
    if (step == ReplayRun::Step::Finished) break;
    if (step == ReplayRun::Step::BoardOver) BeginReplayBoard(again);
    // The window ends a lost game at once, within the tick.
    if (step == ReplayRun::Step::GameLost) again.EndRound(), again.ClearPlayfield();
    ASSERT_LT(tick, played.size());
    const Seen seen = SeenIn(again);
    ASSERT_TRUE(seen == played[tick]) << "tick " << tick + 1 << Difference(seen, played[tick]);
    ++tick;
    if (step == ReplayRun::Step::GameLost) break;
  }
  EXPECT_EQ(tick, played.size());
  EXPECT_EQ(record.outcome.ending == GameRecord::Ending::Lost, again.round.Lives < 0);
  // The seeds came from the record alone: the replay's clock was never read.
  EXPECT_EQ(clock.now.hundredths, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ReplayDeterminism,
    ::testing::Values(
        Case{"OpenFieldsNewGame", GameHarness::DefaultBoards(), 7, 1, false, false, false},
        Case{"WalledFastWithPauses", WalledBoards(), 10, 2, false, false, true},
        Case{"SlowMinimised", GameHarness::DefaultBoards(), 1, 3, false, true, false},
        Case{"ResumedWithEverything", WalledBoards(), 5, 4, true, true, true},
        Case{"OneBoardEverything", {Board(2, OpenField())}, 9, 5, false, true, true},
        Case{"QueuedTurns", WalledBoards(), 8, 6, false, false, true, TurnTiming::Queued},
        Case{"ImmediateDirections", GameHarness::DefaultBoards(), 6, 7, false, false, true,
             TurnTiming::Immediate, Steering::Directions},
        Case{"QueuedDirections", WalledBoards(), 9, 8, false, true, true, TurnTiming::Queued,
             Steering::Directions}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wyrm::test
