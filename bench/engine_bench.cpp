// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own work on the test double, without any toolkit: one tick of play, one move
// that eats, a full repaint, and board-set files. Run: build/bench/wyrm_engine_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench/Autopilot.h"
#include "boards/BoardSetFile.h"
#include "platform/Keys.h"
#include "tests/support/EngineSetUp.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Commands.h"

namespace wyrm::bench {
namespace {

using test::GameHarness;
using test::SceneOf;
using Clock = std::chrono::steady_clock;

void Press(GameWindow& game, Turn turn) {
  if (turn == Turn::Left) game.OnKeyDown(Key::Left, false);
  if (turn == Turn::Right) game.OnKeyDown(Key::Right, false);
}

// A game at level 10 with lives to spare, so a crash replays the board rather than ending.
void StartAtLevel10(GameHarness& h) {
  test::ChooseLevel(*h.game, 10);
  test::StartPlaying(h);
  SceneOf(*h.game).round.Lives = 9;
}

// Ticks through countdowns and endings until the snake moves again; starts a new game when
// the last one ended.
void BackToPlay(GameHarness& h) {
  if (SceneOf(*h.game).round.InGame && SceneOf(*h.game).round.Lives < 5)
    SceneOf(*h.game).round.Lives = 9;
  for (int i = 0; i < 1000 && !InPlay(*h.game); ++i) {
    if (!h.game->game().round.InGame) StartAtLevel10(h);
    h.Tick();
  }
}

// What the test double keeps for inspection would grow through a long run.
void ForgetRecords(GameHarness& h) {
  h.host.surface.texts.clear();
  h.dialogs.log.clear();
}

// One tick of play at level 10 (a move on every tick), steered so play goes on. Each tick
// is timed alone; the steering and the countdowns between boards are not.
void BM_PlayTick(benchmark::State& state) {
  GameHarness h;
  StartAtLevel10(h);
  std::int64_t moves = 0, eaten = 0, crashes = 0;
  for (auto _ : state) {
    BackToPlay(h);
    Press(*h.game, ChooseTurn(*h.game));
    std::int16_t applesLeft = h.game->game().field.ApplesLeft;
    auto start = Clock::now();
    h.Tick();
    auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    ++moves;
    eaten += h.game->game().field.ApplesLeft < applesLeft;
    crashes += h.game->game().field.Ending && h.game->game().field.HeadCell != CellCode::Exit;
    if ((moves & 1023) == 0) ForgetRecords(h);
  }
  state.counters["eat_share"] = moves ? static_cast<double>(eaten) / moves : 0;
  state.counters["crash_share"] = moves ? static_cast<double>(crashes) / moves : 0;
}
BENCHMARK(BM_PlayTick)->UseManualTime();

// One tick whose move eats an apple: the bar refilled, score lines, an icon erased and the
// next apple placed. The apple is put in front of the head before each timed tick.
void BM_MoveWithEating(benchmark::State& state) {
  GameHarness h;
  StartAtLevel10(h);
  for (auto _ : state) {
    GameWindow& g = *h.game;
    // A long snake soon has no room left on an open field: start again with a short one.
    if (g.game().field.Segments.size() > 60) {
      h.dialogs.answers.push_back(Answer::Cancel);  // no save at the stop
      g.OnCommand(CommandId::StopGame);
    }
    BackToPlay(h);
    Press(g, ChooseTurn(g));
    Step step = StepOf(g.game().field.Direction);
    int x = g.game().field.Head->X + step.dx, y = g.game().field.Head->Y + step.dy;
    if (SceneOf(g).field.ApplesLeft < 1)
      SceneOf(g).field.ApplesLeft = 5;  // keep the exit shut and apples coming
    if (g.game().field.CodeAt(x, y) == CellCode::Empty) test::PutAppleAt(g, x, y);
    ForgetRecords(h);
    auto start = Clock::now();
    h.Tick();
    auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_MoveWithEating)->UseManualTime();

// The timed region's own cost, to read the two figures above against.
void BM_ClockPairOverhead(benchmark::State& state) {
  for (auto _ : state) {
    auto start = Clock::now();
    auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_ClockPairOverhead)->UseManualTime();

// Every cell a wall: the most a repaint of the board ever fills.
Board WalledBoard(int number) {
  BoardGrid grid{};
  for (auto& column : grid) column.fill(CellCode::Wall);
  return Board(static_cast<std::int16_t>(number), grid);
}

// A whole Paint (panel lines, icons, bar and 961 walls) at the given window size.
void BM_PaintWalledBoard(benchmark::State& state) {
  GameHarness h({WalledBoard(1)});
  h.host.Resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    h.game->OnPaint();
    ForgetRecords(h);
  }
  state.counters["cell_size"] = h.game->screen().layout().CellSize;
}
BENCHMARK(BM_PaintWalledBoard)->Args({640, 480})->Args({1024, 768});

// A hundred boards with walls scattered over them, numbered 1 to 100.
std::vector<Board> HundredBoards() {
  std::minstd_rand rng(100);
  std::vector<Board> boards;
  for (int n = 1; n <= 100; ++n) {
    BoardGrid grid = test::OpenField();
    for (int i = 0; i < 120; ++i) grid[1 + rng() % 29][1 + rng() % 28] = CellCode::Wall;
    boards.emplace_back(static_cast<std::int16_t>(n), grid);
  }
  return boards;
}

void BM_LoadBoardSetFile(benchmark::State& state) {
  GameHarness h;
  std::string path = h.File("hundred.set");
  test::WriteSetFile(path, HundredBoards());
  for (auto _ : state) {
    state.PauseTiming();
    SceneOf(*h.game).loaded.Release();
    state.ResumeTiming();
    if (!test::SceneSets(*h.game).file().Load(path)) state.SkipWithError("the set did not load");
  }
  state.counters["boards"] = h.game->game().loaded.Boards.Count();
}
BENCHMARK(BM_LoadBoardSetFile);

// Encoding, the temporary file, its flush, the rename and the folder's sync.
void BM_SaveBoardSetFile(benchmark::State& state) {
  GameHarness h(HundredBoards());
  std::string path = h.File("hundred.set");
  for (auto _ : state)
    if (!test::SceneSets(*h.game).file().Save(path)) state.SkipWithError("the set was not saved");
  state.counters["boards"] = h.game->game().loaded.Boards.Count();
}
BENCHMARK(BM_SaveBoardSetFile)->Unit(benchmark::kMicrosecond);

void BM_DecodeBoardSet(benchmark::State& state) {
  test::TempDir dir;
  test::WriteSetFile(dir.File("hundred.set"), HundredBoards());
  std::vector<std::uint8_t> bytes = test::ReadBytes(dir.File("hundred.set"));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBoardSet(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeBoardSet);

void BM_EncodeBoardSet(benchmark::State& state) {
  GameHarness h(HundredBoards());
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = EncodeBoardSet(h.game->game().loaded.Boards);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_EncodeBoardSet);

// A thousand boards: the hundred ten times over, numbered 1 to 1000.
std::vector<Board> ThousandBoards() {
  std::vector<Board> boards;
  for (int round = 0; round < 10; ++round)
    for (Board board : HundredBoards()) {
      board.Number = static_cast<std::int16_t>(board.Number + round * 100);
      boards.push_back(board);
    }
  return boards;
}

// What the player waits for when the editor's Save stores a board of a 1,000-board set: the
// board goes into the set and the whole set to its file (1.9 MB, flushed and synced).
void BM_SaveBoardInThousandBoardSet(benchmark::State& state) {
  // The board edited passes the check at Save, which would otherwise stop every Save with
  // its question.
  std::vector<Board> boards = ThousandBoards();
  for (Board& board : boards)
    if (board.Number == 500) board.Grid = test::OpenField();
  GameHarness h(boards);
  GameWindow& g = *h.game;
  test::ShowBoard(g, 500);
  for (auto _ : state) {
    state.PauseTiming();
    g.OnCommand(CommandId::ModifyBoard);
    auto editors = h.host.OwnedWindows("Board");
    if (editors.size() != 1) state.SkipWithError("no editor opened");
    editors[0]->MouseDown({5 * test::kCell + 1, 5 * test::kCell + 1});
    state.ResumeTiming();
    editors[0]->Press(BoardEditorWindow::kSaveId);
  }
  if (!h.dialogs.messages.empty()) state.SkipWithError("the set was not written");
  state.counters["boards"] = g.game().loaded.Boards.Count();
}
BENCHMARK(BM_SaveBoardInThousandBoardSet)->Unit(benchmark::kMillisecond);

// Sets of N boards in shuffled order (as an old file or another program may hold them): the
// cost of opening and of saving one must grow with N and no faster.
std::vector<Board> ShuffledBoards(int count) {
  std::vector<Board> boards;
  boards.reserve(static_cast<std::size_t>(count));
  BoardGrid grid = test::OpenField();
  for (int n = 1; n <= count; ++n) {
    grid[1 + n % 29][1 + n / 29 % 29] = CellCode::Wall;
    boards.emplace_back(static_cast<std::int16_t>(n), grid);
  }
  std::shuffle(boards.begin(), boards.end(), std::minstd_rand(static_cast<unsigned>(count)));
  return boards;
}

// Writes more than the processor's caches hold, so each load starts from memory as a
// program's start does. Without it the 3,000 boards' 6 MB of file and boards stay cached from
// one load to the next and the 30,000 boards' 58 MB do not, which makes the larger set look
// dearer per board than it is.
void EvictCaches() {
  static std::vector<char> spill(128 << 20);
  static char round = 0;
  std::fill(spill.begin(), spill.end(), ++round);
  benchmark::DoNotOptimize(spill.data());
}

void BM_LoadLargeSet(benchmark::State& state) {
  GameHarness h({}, false);
  std::string path = h.File("large.set");
  test::WriteSetFile(path, ShuffledBoards(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    SceneOf(*h.game).loaded.Boards.DiscardAll();
    EvictCaches();
    state.ResumeTiming();
    if (!test::SceneSets(*h.game).file().Load(path)) state.SkipWithError("the set did not load");
  }
  state.counters["boards"] = h.game->game().loaded.Boards.Count();
}
BENCHMARK(BM_LoadLargeSet)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_SaveLargeSet(benchmark::State& state) {
  GameHarness h({}, false);
  std::string path = h.File("large.set");
  test::WriteSetFile(path, ShuffledBoards(static_cast<int>(state.range(0))));
  test::SceneSets(*h.game).file().Load(path);
  for (auto _ : state)
    if (!test::SceneSets(*h.game).file().Save(path)) state.SkipWithError("the set was not saved");
  state.counters["boards"] = h.game->game().loaded.Boards.Count();
}
BENCHMARK(BM_SaveLargeSet)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wyrm::bench

BENCHMARK_MAIN();
