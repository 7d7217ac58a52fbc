// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "posix/UnfinishedWrites.h"
#include "scores/ScoreRecord.h"
#include "tests/qt/player/Child.h"
#include "tests/qt/player/CrashSeries.h"
#include "tests/support/GameHarness.h"

// The real program, played by a script through its menu and windows, is killed (SIGKILL) at
// points along a known series of confirmed changes, chosen at random with a fixed seed: at a
// random moment, or stopped inside one of its file writes. After each kill every file must
// parse and hold every change confirmed before it; the next start must remove what the kill
// left and open the set, and the series goes on from there.
//
// The CI run is short; a long one: WYRM_CRASH_KILLS=500 WYRM_CRASH_SEED=7
//   build/tests/wyrm_qt_tests --gtest_filter='CrashConsistency.*'
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

struct Images {
  Bytes set, scores;
  friend bool operator==(const Images&, const Images&) = default;
};

Images ImagesOf(const series::State& state, const TempDir& scratch) {
  WriteSetFile(scratch.File("image.set"), state.boards);
  auto table = EncodeScoreTable(state.scores);
  return {ReadBytes(scratch.File("image.set")), Bytes(table.begin(), table.end())};
}

std::vector<std::string> Leftovers(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder))
    if (UnfinishedWriteOwner(e.path().filename().string())) names.push_back(e.path().string());
  return names;
}

TEST(CrashConsistency, KillsAlongASeriesOfChangesLoseNothingConfirmedAndLeaveNothingBehind) {
  const int kills = EnvOr("WYRM_CRASH_KILLS", 8);
  const unsigned seed = static_cast<unsigned>(EnvOr("WYRM_CRASH_SEED", 20241223));
  const int steps = 2 * kills + 4;
  std::mt19937 rng(seed);

  TempDir dir, scratch;
  std::vector<Images> expected;  // the files after each number of confirmed steps
  for (int n = 0; n <= steps + 1; ++n) expected.push_back(ImagesOf(series::After(n), scratch));
  WriteBytes(dir.File("standard.set"), expected[0].set);
  WriteBytes(dir.File("topScore.scr"), expected[0].scores);

  int done = 0;  // steps whose change the files hold
  int insideWrite = 0, leftBehind = 0, onTheFly = 0;
  auto started = std::chrono::steady_clock::now();
  for (int kill = 0;; ++kill) {
    SCOPED_TRACE(::testing::Message() << "run " << kill << " from step " << done);
    bool last = kill == kills || done >= steps;
    bool inWrite = !last && rng() % 2 == 0;
    // A write step in the next few changes (each write is about a dozen steps).
    std::vector<std::string> env;
    if (inWrite) env.push_back("WYRM_PAUSE_AT=" + std::to_string(1 + rng() % 40));
    int delayMs = static_cast<int>(rng() % 400);

    Child child(WYRM_SCRIPTED_PLAYER, {"series", std::to_string(done), std::to_string(steps)},
                dir.path(), env);
    auto hello = child.LineStarting("started");
    ASSERT_TRUE(hello) << "the program did not start";
    EXPECT_EQ(*hello, "started " + std::to_string(series::After(done).boards.size()));
    EXPECT_TRUE(Leftovers(dir.path()).empty()) << "the start did not remove them";

    int confirmed = done;
    if (last) {
      while (auto line = child.Line()) {
        if (line->starts_with("confirmed ")) confirmed = std::stoi(line->substr(10)) + 1;
        if (*line == "done") break;
      }
      ASSERT_EQ(confirmed, steps) << "the series did not end";
      child.Signal(SIGTERM);
      int status = child.Wait();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      EXPECT_TRUE(Leftovers(dir.path()).empty());
      EXPECT_EQ((Images{ReadBytes(dir.File("standard.set")), ReadBytes(dir.File("topScore.scr"))}),
                expected[static_cast<std::size_t>(steps)]);
      break;
    }

    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    bool paused = false;
    for (;;) {
      int left = inWrite ? 10000
                         : static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                until - std::chrono::steady_clock::now())
                                                .count());
      if (left <= 0) break;
      auto line = child.Line(left);
      if (!line) break;
      if (line->starts_with("confirmed ")) confirmed = std::stoi(line->substr(10)) + 1;
      if (line->starts_with("paused")) {
        paused = true;
        break;
      }
      if (*line == "done") break;
    }
    child.Signal(SIGKILL);
    child.Wait();
    insideWrite += paused;
    leftBehind += !Leftovers(dir.path()).empty();

    // Every file whole and holding every confirmed change; the step under way may or may not
    // have reached its file.
    Images files{ReadBytes(dir.File("standard.set")), ReadBytes(dir.File("topScore.scr"))};
    EXPECT_EQ(files.set.size() % 1924, 0u);
    EXPECT_EQ(files.scores.size(), kScoreTableSize);
    const Images& before = expected[static_cast<std::size_t>(confirmed)];
    const Images& after = expected[static_cast<std::size_t>(confirmed + 1)];
    ASSERT_TRUE(files == before || files == after)
        << "after " << confirmed << " confirmed steps the files hold something else";
    if (files == after && files != before) ++onTheFly;
    done = files == after ? confirmed + 1 : confirmed;
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "crash consistency: seed %u, %d kills over %d steps (%d inside a write, %d leaving a "
      "temporary file, %d after a write before its confirmation), %.1f s\n",
      seed, kills, steps, insideWrite, leftBehind, onTheFly, seconds);
}

// Two copies of the real program in one folder, each confirming changes of its own, both
// killed at a random moment (now and then while one is stopped inside a write, holding the
// lock): the files must always hold every change either confirmed, whatever the order the
// two wrote in, and the next start of both goes on from there.
//
// A long run: WYRM_PAIR_KILLS=200 WYRM_CRASH_SEED=7
//   build/tests/wyrm_qt_tests --gtest_filter='CrashConsistency.TwoPrograms*'
TEST(CrashConsistency, TwoProgramsInOneFolderKilledAtRandomLoseNoChangeEitherConfirmed) {
  const int kills = EnvOr("WYRM_PAIR_KILLS", 4);
  const unsigned seed = static_cast<unsigned>(EnvOr("WYRM_CRASH_SEED", 20241223));
  const int steps = 3 * kills + 6;
  std::mt19937 rng(seed);

  TempDir dir, scratch;
  int killed = 0;
  auto expected = [&](int of0, int of1) { return ImagesOf(series::AfterPair(of0, of1), scratch); };
  Images start = expected(0, 0);
  WriteBytes(dir.File("standard.set"), start.set);
  WriteBytes(dir.File("topScore.scr"), start.scores);

  int done[2] = {0, 0};  // steps of each whose change the files hold
  int insideWrite = 0, merged = 0;
  auto started = std::chrono::steady_clock::now();
  for (int kill = 0;; ++kill) {
    SCOPED_TRACE(::testing::Message()
                 << "run " << kill << " from steps " << done[0] << " and " << done[1]);
    const bool last = kill == kills || (done[0] >= steps && done[1] >= steps);
    const int pausing = !last && rng() % 3 == 0 ? static_cast<int>(rng() % 2) : -1;
    const int delayMs = static_cast<int>(rng() % 600);
    std::unique_ptr<Child> child[2];
    for (int who = 0; who < 2; ++who) {
      std::vector<std::string> env;
      if (who == pausing) env.push_back("WYRM_PAUSE_AT=" + std::to_string(1 + rng() % 40));
      child[who] = std::make_unique<Child>(
          WYRM_SCRIPTED_PLAYER,
          std::vector<std::string>{"pair", std::to_string(who), std::to_string(done[who]),
                                   std::to_string(steps)},
          dir.path(), env);
      ASSERT_TRUE(child[who]->LineStarting("started")) << "program " << who << " did not start";
    }

    int confirmed[2] = {done[0], done[1]};
    bool finished[2] = {done[0] >= steps, done[1] >= steps};
    bool paused = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    auto lastHeard = std::chrono::steady_clock::now();
    // Reads what both say until the moment to strike, or the end of both series on the last run.
    for (;;) {
      if (last ? finished[0] && finished[1]
               : paused || (pausing < 0 && std::chrono::steady_clock::now() >= until))
        break;
      bool heard = false;
      for (int who = 0; who < 2; ++who) {
        auto line = child[who]->Line(5);
        if (!line) continue;
        heard = true;
        if (line->starts_with("confirmed ")) confirmed[who] = std::stoi(line->substr(10)) + 1;
        if (line->starts_with("paused")) paused = true;
        if (*line == "done") finished[who] = true;
        if (line->starts_with("message ")) {
          EXPECT_TRUE(line->starts_with("message Another program changed")) << *line;
          ++merged;
        }
      }
      // A pausing program that never reaches its pause finishes its series instead.
      if (!heard && pausing >= 0 && finished[pausing]) break;
      if (heard) lastHeard = std::chrono::steady_clock::now();
      if (!(finished[0] && finished[1]) &&
          std::chrono::steady_clock::now() - lastHeard > std::chrono::seconds(20)) {
        ADD_FAILURE() << "neither program said anything for 20 s (a question nobody answers?)";
        break;
      }
    }
    if (last) {
      ASSERT_TRUE(finished[0] && finished[1]) << "the series did not end";
      for (auto& c : child) c->Signal(SIGTERM);
      for (auto& c : child) {
        int status = c->Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      }
      EXPECT_TRUE(Leftovers(dir.path()).empty());
      EXPECT_EQ((Images{ReadBytes(dir.File("standard.set")), ReadBytes(dir.File("topScore.scr"))}),
                expected(steps, steps));
      break;
    }
    for (auto& c : child) c->Signal(SIGKILL);
    for (auto& c : child) c->Wait();
    ++killed;
    insideWrite += paused;

    // The step each had under way may or may not have reached the file; nothing before it
    // may be missing. A step that changes nothing on disk (a second Reset) counts as done.
    Images files{ReadBytes(dir.File("standard.set")), ReadBytes(dir.File("topScore.scr"))};
    bool found = false;
    for (int of0 = std::min(confirmed[0] + 1, steps); of0 >= confirmed[0] && !found; --of0)
      for (int of1 = std::min(confirmed[1] + 1, steps); of1 >= confirmed[1] && !found; --of1)
        if (files == expected(of0, of1)) {
          found = true;
          done[0] = of0;
          done[1] = of1;
        }
    ASSERT_TRUE(found) << "after " << confirmed[0] << " and " << confirmed[1]
                       << " confirmed steps the files hold something else";
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "crash consistency, two programs: seed %u, %d kills over %d steps each (%d while one was "
      "inside a write), %d times a program was told the other had changed a file, %.1f s\n",
      seed, killed, steps, insideWrite, merged, seconds);
}

}  // namespace
}  // namespace wyrm::test
