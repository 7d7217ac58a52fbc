// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/Playfield.h"
#include "game/ReplayFile.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuSituations.h"
#include "ui/Commands.h"
#include "ui/PanelLines.h"

// Replays watched in the game window: the last board drawn tick by tick as the game drew it,
// the replay's keys and menu, the whole game of a replay file, and the game left as it was.
namespace wyrm::test {
namespace {

using enum CommandId;
using menu::kAfterAGame;
using menu::kPaused;
using menu::kRunning;
using Ids = std::vector<CommandId>;

std::uint64_t Digest(std::uint64_t d, std::uint8_t byte) {
  return (d ^ byte) * 1099511628211ULL;
}

// What the window shows: a digest of its pixels, but for the replay's own panel line, and the
// panel's six lines of text.
struct Shown {
  std::uint64_t pixels = 14695981039346656037ULL;
  std::vector<std::string> lines;
  bool operator==(const Shown&) const = default;
};

Shown ShownIn(const GameHarness& h) {
  const FakeSurface& surface = h.host.surface;
  const ScreenLayout& layout = h.game->screen().layout();
  const int cell = layout.CellSize;
  Shown shown;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      if (x >= layout.PanelLeft && y >= kReplayRow * cell && y < (kReplayRow + 1) * cell) continue;
      const Rgb p = surface.Pixel(x, y);
      for (std::uint8_t byte : {p.r, p.g, p.b}) shown.pixels = Digest(shown.pixels, byte);
    }
  for (int row = kSetNameRow; row <= kTimeRow; ++row)
    shown.lines.push_back(surface.TextAt({layout.PanelLeft, row * cell}));
  return shown;
}

// What the rules hold after a tick: the grid, the round and the timer bar.
struct Held {
  BoardGrid grid{};
  Round round;
  std::int16_t barUsed = 0;
  bool operator==(const Held&) const = default;
};

Held HeldIn(const Game& game) {
  Held held{game.field.Shown(), game.round, game.bar.BarUsed};
  // Paused or not is the window's to say; a replay plays its ticks without the pause.
  held.round.Paused = false;
  return held;
}

std::string ReplayLine(const GameHarness& h) {
  const ScreenLayout& layout = h.game->screen().layout();
  return h.host.surface.TextAt({layout.PanelLeft, kReplayRow * layout.CellSize});
}

// A plain player: heads for the apple, or the open exit, never into a cell it cannot enter.
void Steer(GameHarness& h) {
  const PlayField& field = h.game->game().field;
  if (field.Head == nullptr || field.Intro) return;
  const Point target = field.Apples ? Point{field.Apples->X, field.Apples->Y}
                                    : Point{kExitX, field.ExitOpen ? kExitY : 15};
  struct Option {
    std::optional<Key> key;
    Direction way;
  };
  std::optional<Option> best;
  int bestDistance = 1 << 20;
  for (Option o :
       {Option{std::nullopt, field.Direction}, Option{Key::Left, TurnLeft(field.Direction)},
        Option{Key::Right, TurnRight(field.Direction)}}) {
    const Point to = StepFrom(field.Head->X, field.Head->Y, o.way);
    if (!InGrid(to.x, to.y) || !CanEnter(field.CodeAt(to.x, to.y))) continue;
    const int distance = std::abs(to.x - target.x) + std::abs(to.y - target.y);
    if (distance < bestDistance) best = o, bestDistance = distance;
  }
  if (best && best->key) h.game->OnKeyDown(*best->key, false);
}

// The game as the player plays it, with what the window showed after each tick of it.
struct Play {
  GameHarness& h;
  std::map<std::int64_t, Shown> shown;
  std::map<std::int64_t, Held> held;

  void New() { h.game->OnCommand(NewGame); }
  void Tick(bool steer = true) {
    if (steer) Steer(h);
    const std::int64_t before = h.game->game().record().ticks;
    h.Tick();
    const std::int64_t now = h.game->game().record().ticks;
    if (now != before) shown[now] = ShownIn(h), held[now] = HeldIn(h.game->game());
  }
  void Ticks(int count) {
    for (int i = 0; i < count && h.game->game().round.InGame; ++i) Tick();
  }
  void UntilBoard(std::int16_t number) {
    const Game& game = h.game->game();
    for (int i = 0; i < 20000 && game.round.InGame; ++i) {
      if (game.loaded.CurrentBoard->Number == number && game.field.Head != nullptr) return;
      Tick();
    }
    ADD_FAILURE() << "board " << number << " never began";
  }
  // Straight on into whatever is ahead, until a life is lost.
  void Crash() {
    const std::int16_t lives = h.game->game().round.Lives;
    for (int i = 0; i < 2000 && h.game->game().round.Lives == lives; ++i) Tick(false);
    EXPECT_LT(h.game->game().round.Lives, lives);
  }
  void Stop() {
    h.dialogs.answers.push_back(Answer::No);  // not saved
    h.game->OnCommand(StopGame);
  }
};

void Resume(GameHarness& h, std::int16_t board, const Round& round) {
  SceneOf(*h.game).ResumeGame(board, round);
  h.game->BeginBoard();
}

// Everything a replay must leave as it found it.
struct Standing {
  Round round;
  const Board* current = nullptr;
  const Board* start = nullptr;
  const Board* shown = nullptr;
  std::string setPath;
  std::int16_t applesLeft = 0;
  std::int16_t startLevel = 0;
  std::vector<std::uint8_t> lastGame;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  std::uint64_t screen = 0;
  std::size_t messages = 0;
  bool operator==(const Standing&) const = default;
};

Standing StandingOf(const GameHarness& h) {
  const Game& game = h.game->game();
  Standing s;
  s.round = game.round;
  s.current = game.loaded.CurrentBoard;
  s.start = game.loaded.StartBoard;
  s.shown = game.loaded.ShownBoard;
  s.setPath = game.loaded.SetPath;
  s.applesLeft = game.field.ApplesLeft;
  s.startLevel = game.StartLevel;
  s.messages = h.dialogs.messages.size();
  if (const GameRecord* last = h.game->lastGame()) s.lastGame = EncodeReplay(*last);
  for (const std::string& name : FolderEntries(h.folder))
    s.files.emplace_back(name, ReadBytes(h.File(name)));
  const FakeSurface& surface = h.host.surface;
  s.screen = 14695981039346656037ULL;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb p = surface.Pixel(x, y);
      for (std::uint8_t byte : {p.r, p.g, p.b}) s.screen = Digest(s.screen, byte);
    }
  return s;
}

// The standing of a stopped game, with the screen as a repaint draws it.
Standing StandingAfterRepaint(GameHarness& h) {
  h.host.Repaint();
  return StandingOf(h);
}

TEST(WatchLastBoard, DrawsEveryTickOfTheLastBoardAsTheGameDrewItAndLeavesTheGameAsItWas) {
  struct Case {
    const char* name;
    std::function<void(Play&)> play;
    bool keysDuringReplay = false;  // turn keys and buttons, which steer nothing in a replay
    // A repaint the game did not have, after which the rules still go as they went (the
    // screen shows the board afresh, so only the rules' state is compared).
    bool repaintDuringReplay = false;
  };
  const Case cases[] = {
      {"one board",
       [](Play& p) {
         p.New();
         p.Ticks(150);
       }},
      {"three boards",
       [](Play& p) {
         p.New();
         p.UntilBoard(3);
         p.Ticks(60);
       },
       true},
      {"a life lost on the last board",
       [](Play& p) {
         p.New();
         p.UntilBoard(2);
         p.Ticks(20);
         p.Crash();
         p.Ticks(40);
       },
       false, true},
      {"a pause and the keyboard lost on the last board",
       [](Play& p) {
         p.New();
         p.UntilBoard(2);
         p.Ticks(15);
         p.h.game->OnCommand(Pause);
         p.Tick();
         p.h.game->OnCommand(Continue);
         p.Ticks(10);
         p.h.game->OnKeyboardLost();
         p.h.game->OnKeyDown(Key::Down, false);
         p.Ticks(10);
       }},
      {"a resumed game",
       [](Play& p) {
         Resume(p.h, 2, Round{.Score = 900, .Level = 9, .Lives = 1, .GameTime = 30});
         p.UntilBoard(3);
         p.Ticks(30);
       }},
      {"a game lost",
       [](Play& p) {
         Resume(p.h, 1, Round{.Score = 10, .Level = 8, .Lives = 0, .GameTime = 5});
         p.Ticks(40);
         p.h.dialogs.inputAnswers = {std::nullopt};  // no name for the table
         p.Crash();
         p.Ticks(1000);
         EXPECT_FALSE(p.h.game->game().round.InGame);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    SceneOf(*h.game).ChooseStart(1, 10);
    Play play{h, {}, {}};
    c.play(play);
    if (h.game->game().round.InGame) play.Stop();
    ASSERT_NE(h.game->lastGame(), nullptr);
    const GameRecord& last = *h.game->lastGame();
    const Standing before = StandingAfterRepaint(h);

    h.game->OnCommand(WatchLastBoard);
    ASSERT_NE(h.game->replay(), nullptr);
    const GameRecord& watched = h.game->replay()->record;
    // The replay begins where the last board (with its lives lost) began.
    std::size_t first = last.boards.size();
    while (first > 0 && last.boards[first - 1].number == last.boards.back().number) --first;
    EXPECT_EQ(watched.boards.size(), last.boards.size() - first);
    const std::int64_t from = last.ticks - watched.ticks;
    // A lost game's last tick ends the replay within it.
    const std::int64_t ticksShown =
        watched.ticks - (last.outcome.ending == GameRecord::Ending::Lost ? 1 : 0);
    if (first > 0) {
      EXPECT_GT(from, 0);
    }
    EXPECT_EQ(h.host.EnabledCommands(), kRunning);
    EXPECT_EQ(ReplayLine(h), "Replay ×1");

    std::mt19937 rng(7);
    int compared = 0;
    bool repainted = false;
    while (h.game->replay() != nullptr && compared < 100000) {
      if (c.keysDuringReplay) {
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
          case 0:
            h.game->OnKeyDown(Key::Left, false);
            break;
          case 1:
            h.game->OnKeyDown(Key::Right, false);
            break;
          case 2:
            h.game->OnLeftButtonReleased();
            break;
          default:
            break;
        }
      }
      h.Tick();
      if (h.game->replay() == nullptr) break;
      const std::int64_t tick = from + h.game->replay()->run.ticks();
      ASSERT_TRUE(play.shown.count(tick)) << "tick " << tick;
      ASSERT_TRUE(HeldIn(h.game->game()) == play.held[tick]) << "tick " << tick;
      if (!repainted) {
        ASSERT_TRUE(ShownIn(h) == play.shown[tick]) << "tick " << tick << " of " << last.ticks;
      }
      ++compared;
      if (c.repaintDuringReplay && compared == 30) {
        h.host.Repaint();
        repainted = true;
      }
    }
    EXPECT_EQ(compared, ticksShown);
    EXPECT_EQ(h.dialogs.messages.size(), before.messages) << h.dialogs.log.back();
    EXPECT_TRUE(StandingOf(h) == before);
    EXPECT_FALSE(h.host.TimerRunning());
    EXPECT_EQ(h.host.EnabledCommands(), kAfterAGame);
  }
}

// A game of one board, played for `ticks` ticks and stopped.
void PlayOneBoard(GameHarness& h, int ticks) {
  Play play{h, {}, {}};
  h.game->OnCommand(NewGame);
  play.Ticks(ticks);
  play.Stop();
}

TEST(WatchLastBoard, PlusAndMinusDoubleAndHalveTheSpeedSpaceAndTheMenuPauseAndEscapeEnds) {
  GameHarness h;
  PlayOneBoard(h, 400);
  const Standing before = StandingAfterRepaint(h);
  GameWindow& g = *h.game;
  g.OnCommand(WatchLastBoard);
  const auto advance = [&] {
    const std::int64_t was = g.replay()->run.ticks();
    h.Tick();
    return g.replay()->run.ticks() - was;
  };
  EXPECT_EQ(advance(), 1);
  const struct {
    Key key;
    int speed;
  } steps[] = {{Key::Plus, 2},  {Key::Plus, 4},  {Key::Plus, 8},  {Key::Plus, 8},
               {Key::Minus, 4}, {Key::Minus, 2}, {Key::Minus, 1}, {Key::Minus, 1}};
  for (const auto& step : steps) {
    g.OnKeyDown(step.key, false);
    EXPECT_EQ(ReplayLine(h), "Replay ×" + std::to_string(step.speed));
    EXPECT_EQ(advance(), step.speed);
  }

  const std::function<void()> pauses[] = {
      [&] { g.OnKeyDown(Key::Space, false); }, [&] { g.OnCommand(Pause); },
      [&] { g.OnKeyDown(Key::Up, false); }, [&] { g.OnKeyboardLost(); }};
  const std::function<void()> goesOn[] = {[&] { g.OnKeyDown(Key::Space, false); },
                                          [&] { g.OnCommand(Continue); },
                                          [&] { g.OnKeyDown(Key::Down, false); }};
  for (const auto& pause : pauses)
    for (const auto& goOn : goesOn) {
      pause();
      EXPECT_FALSE(h.host.TimerRunning());
      EXPECT_EQ(h.host.EnabledCommands(), kPaused);
      EXPECT_EQ(ReplayLine(h), "Replay ×1, paused");
      const std::int64_t was = g.replay()->run.ticks();
      h.Tick(5);
      EXPECT_EQ(g.replay()->run.ticks(), was);
      goOn();
      EXPECT_EQ(h.host.EnabledCommands(), kRunning);
      EXPECT_EQ(ReplayLine(h), "Replay ×1");
      EXPECT_EQ(advance(), 1);
    }

  g.OnKeyDown(Key::Escape, false);
  EXPECT_EQ(g.replay(), nullptr);
  EXPECT_TRUE(StandingOf(h) == before);

  // Stop Game ends it as Escape does, a paused one too, and offers no save.
  for (bool paused : {false, true}) {
    g.OnCommand(WatchLastBoard);
    h.Tick(30);
    if (paused) g.OnKeyDown(Key::Space, false);
    g.OnCommand(StopGame);
    EXPECT_EQ(g.replay(), nullptr);
    EXPECT_FALSE(h.host.TimerRunning());
    EXPECT_TRUE(StandingOf(h) == before);
  }
}

TEST(WatchLastBoard, NewGameAndQuitEndTheReplayFirstThenDoTheirWork) {
  {
    GameHarness h;
    PlayOneBoard(h, 200);
    const Standing before = StandingAfterRepaint(h);
    h.game->OnCommand(WatchLastBoard);
    h.Tick(50);
    h.game->OnCommand(NewGame);
    const Game& game = h.game->game();
    EXPECT_EQ(h.game->replay(), nullptr);
    EXPECT_TRUE(game.IsRunning());
    // The new game starts as it would have without the replay, and the last game is kept.
    EXPECT_EQ(game.loaded.CurrentBoard, before.start);
    EXPECT_EQ(game.round.Level, before.startLevel);
    EXPECT_EQ(game.round.Score, 0);
    EXPECT_EQ(game.record().ticks, 0);
    EXPECT_EQ(EncodeReplay(*h.game->lastGame()), before.lastGame);
    EXPECT_EQ(h.dialogs.messages.size(), before.messages);
  }
  // Quit during a replay does what it does after the game: no save offered, the files the same.
  std::optional<Standing> quitAfterTheGame;
  for (bool watching : {false, true}) {
    GameHarness h;
    PlayOneBoard(h, 200);
    const std::size_t messages = h.dialogs.messages.size();
    if (watching) {
      h.game->OnCommand(WatchLastBoard);
      h.Tick(50);
    }
    h.game->OnCommand(Quit);
    EXPECT_TRUE(h.host.closed);
    EXPECT_EQ(h.dialogs.messages.size(), messages);
    if (!watching) quitAfterTheGame = StandingOf(h);
    if (watching) {
      EXPECT_EQ(StandingOf(h).files, quitAfterTheGame->files);
    }
  }
}

// A replay file of a game on `set`, opened in place of the standard one for it.
std::string RecordOn(GameHarness& h, const std::string& set, const std::vector<Board>& boards,
                     int ticks) {
  WriteSetFile(h.File(set + ".set"), boards);
  h.dialogs.fileAnswers = {h.File(set + ".set")};
  h.game->OnCommand(OpenBoardSet);
  PlayOneBoard(h, ticks);
  std::string path = h.File(set + ".wyrmreplay");
  WriteBytes(path, EncodeReplay(*h.game->lastGame()));
  h.dialogs.fileAnswers = {h.File("standard.set")};
  h.game->OnCommand(OpenBoardSet);
  return path;
}

TEST(WatchReplayFile, AGameOnTheSetItNamesPlaysWholeAndTheLoadedSetComesBack) {
  GameHarness h;
  BoardGrid walled = OpenField();
  for (int x = 3; x < 20; ++x) walled[x][8] = CellCode::Wall;
  const std::string path = RecordOn(h, "other", {Board(5, walled)}, 300);
  const GameRecord recorded = *h.game->lastGame();
  const Standing before = StandingAfterRepaint(h);
  ASSERT_EQ(before.setPath, h.File("standard.set"));

  // Open Replay... asks for a replay and plays the whole game, from its first tick.
  h.dialogs.fileAnswers = {path};
  h.game->OnCommand(OpenReplay);
  EXPECT_EQ(h.dialogs.filePatterns.back(), "*.wyrmreplay");
  ASSERT_NE(h.game->replay(), nullptr);
  EXPECT_EQ(h.game->replay()->record.ticks, recorded.ticks);
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("other.set"));
  EXPECT_EQ(h.game->game().loaded.CurrentBoard->Number, 5);
  EXPECT_EQ(h.host.surface.TextAt({h.game->screen().layout().PanelLeft,
                                   kSetNameRow * h.game->screen().layout().CellSize}),
            "other");
  h.TickUntil([&] { return h.game->replay() == nullptr; }, 2000);
  EXPECT_EQ(h.game->replay(), nullptr);
  EXPECT_EQ(h.dialogs.messages.size(), before.messages);
  EXPECT_TRUE(StandingOf(h) == before);

  // As the command line asks for it, the same.
  h.game->WatchReplayFile(path);
  ASSERT_NE(h.game->replay(), nullptr);
  EXPECT_EQ(h.game->game().loaded.SetPath, h.File("other.set"));
  h.game->OnKeyDown(Key::Escape, false);
  EXPECT_TRUE(StandingOf(h) == before);
}

TEST(WatchReplayFile, ARefusedFileOrBoardSaysWhyAndNothingPlays) {
  GameHarness h;
  const std::string path = RecordOn(h, "other", {Board(5, OpenField())}, 120);
  std::vector<std::uint8_t> good = ReadBytes(path);
  GameRecord edited = *h.game->lastGame();
  edited.outcome.score += 10;
  BoardGrid changed = OpenField();
  changed[4][4] = CellCode::Wall;

  struct Case {
    const char* name;
    std::function<void()> make;
    std::string says;
    bool plays = false;  // plays until it leaves its record
  };
  const Case cases[] = {
      {"no such file", [&] { std::remove(path.c_str()); }, "cannot be played"},
      {"damaged",
       [&] {
         std::vector<std::uint8_t> bytes = good;
         bytes[bytes.size() / 2] ^= 0x55;
         WriteBytes(path, bytes);
       },
       "It is damaged"},
      {"its board changed since",
       [&] {
         WriteBytes(path, good);
         WriteSetFile(h.File("other.set"), {Board(5, changed)});
       },
       "Board 5 of the set " + h.File("other.set") + " is not the one the replay played."},
      {"its board gone", [&] { WriteSetFile(h.File("other.set"), {Board(6, OpenField())}); },
       "The set " + h.File("other.set") + " has no board 5, which the replay played."},
      {"its set gone", [&] { std::remove(h.File("other.set").c_str()); },
       "The replay was played on the set other, which is not in " + h.folder + "."},
      {"edited by hand",
       [&] {
         WriteSetFile(h.File("other.set"), {Board(5, OpenField())});
         WriteBytes(path, EncodeReplay(edited));
       },
       "The replay leaves its record on board 5, at tick", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const Standing before = StandingAfterRepaint(h);
    h.game->WatchReplayFile(path);
    if (c.plays) {
      ASSERT_NE(h.game->replay(), nullptr);
      h.TickUntil([&] { return h.game->replay() == nullptr; }, 2000);
    }
    EXPECT_EQ(h.game->replay(), nullptr);
    EXPECT_FALSE(h.host.TimerRunning());
    ASSERT_EQ(h.dialogs.messages.size(), before.messages + 1);
    EXPECT_NE(h.dialogs.messages.back().text.find(c.says), std::string::npos)
        << h.dialogs.messages.back().text;
    Standing after = StandingOf(h);
    after.messages = before.messages;
    EXPECT_TRUE(after == before);
  }
}

}  // namespace
}  // namespace wyrm::test
