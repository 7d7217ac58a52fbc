// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "scores/ScoreRecord.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

// Every file the game writes, with each step of the write made to fail in turn: the file is
// afterwards either its old or its new image, never a mixture, no temporary file is left,
// the player has been told which file was not written, and the game goes on.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Image = std::optional<std::vector<std::uint8_t>>;  // nothing: the file does not exist

Image ImageOf(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  return ReadBytes(path);
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ErrorTexts(const FakeDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const auto& m : dialogs.messages)
    if (m.caption.find("Error") != std::string::npos) texts.push_back(m.text);
  return texts;
}

// One of the game's file writes, played out in a fresh game.
struct Writer {
  const char* name;
  std::vector<std::string> files;            // the files it may write
  std::function<void(GameHarness&)> before;  // old files, before the game starts
  std::function<void(GameHarness&)> change;  // the state that makes the new images
  std::function<void(GameHarness&)> write;   // the player's action that writes
  bool closesTheWindow = false;
};

// How a run goes wrong.
struct Fault {
  enum Kind { None, FailStep, ShortWriteDiskFull, ShortWriteThenFine, OutOfMemory } kind = None;
  int at = 0;
};

struct Outcome {
  std::map<std::string, Image> before, after;
  std::vector<std::string> entries, errors;
  std::string failedFile;  // the file being written when the fault struck
  bool fired = false;
  int steps = 0, writes = 0;
  bool closed = false;
  bool playsOn = false;
};

Outcome Run(const Writer& writer, Fault fault) {
  FaultyFileOps ops;
  Outcome out;
  GameHarness h(GameHarness::DefaultBoards(), false, &ops);
  writer.before(h);
  h.Start();
  writer.change(h);
  for (const auto& f : writer.files) out.before[f] = ImageOf(h.File(f));
  h.dialogs.messages.clear();

  switch (fault.kind) {
    case Fault::None:
      ops.Reset();
      break;
    case Fault::FailStep:
      ops.FailAt(fault.at);
      break;
    case Fault::ShortWriteDiskFull:
      ops.ShortWriteAt(fault.at, true);
      break;
    case Fault::ShortWriteThenFine:
      ops.ShortWriteAt(fault.at, false);
      break;
    case Fault::OutOfMemory:
      ops.OutOfMemoryAtOpen(fault.at);
      break;
  }
  writer.write(h);
  out.fired = ops.fired;
  out.steps = ops.steps;
  out.writes = ops.writes;
  // The file opened for writing last before the fault is the one that was hit.
  for (const std::string& entry : ops.log) {
    if (entry.starts_with("FAIL")) break;
    for (const auto& f : writer.files)
      if (entry.starts_with("open " + h.File("." + f + "."))) out.failedFile = f;
  }
  ops.Reset();

  for (const auto& f : writer.files) out.after[f] = ImageOf(h.File(f));
  out.entries = Entries(h.home.path());
  out.errors = ErrorTexts(h.dialogs);
  out.closed = h.host.closed;
  if (!out.closed) {
    // Still a working game: a new game starts and runs.
    h.game->OnCommand(CommandId::NewGame);
    h.Tick(60);
    out.playsOn = h.game->game().round.InGame && h.host.TimerRunning();
  }
  return out;
}

// Runs the writer cleanly, then with each of its failure points; returns how many were tried.
int Sweep(const Writer& writer) {
  SCOPED_TRACE(writer.name);
  Outcome clean = Run(writer, {});
  EXPECT_TRUE(clean.errors.empty()) << clean.errors.front();
  bool anyChange = false;
  for (const auto& f : writer.files) anyChange |= clean.before[f] != clean.after[f];
  EXPECT_TRUE(anyChange) << "the writer must change a file for the sweep to show anything";
  EXPECT_GT(clean.steps, 0);

  std::vector<Fault> faults;
  for (int n = 1; n <= clean.steps; ++n) faults.push_back({Fault::FailStep, n});
  for (int n = 1; n <= clean.writes; ++n) {
    faults.push_back({Fault::ShortWriteDiskFull, n});
    faults.push_back({Fault::ShortWriteThenFine, n});
  }
  for (const Fault& fault : faults) {
    SCOPED_TRACE(::testing::Message() << "fault kind " << fault.kind << " at " << fault.at);
    Outcome out = Run(writer, fault);
    EXPECT_TRUE(out.fired);
    EXPECT_EQ(out.closed, writer.closesTheWindow);
    if (!writer.closesTheWindow) {
      EXPECT_TRUE(out.playsOn) << "the game does not go on";
    }
    std::vector<std::string> expected;
    for (const auto& e : clean.entries)
      if (!out.after.count(e)) expected.push_back(e);
    for (const auto& [f, image] : out.after)
      if (image) expected.push_back(f);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out.entries, expected) << "a temporary file is left behind";

    if (fault.kind == Fault::ShortWriteThenFine) {
      // A write that the system cut short and then went on is no failure.
      EXPECT_EQ(out.after, clean.after);
      EXPECT_TRUE(out.errors.empty());
      continue;
    }
    if (out.failedFile.empty()) {
      ADD_FAILURE() << "the fault struck no file write";
      continue;
    }
    for (const auto& f : writer.files) {
      SCOPED_TRACE(f);
      // The file hit keeps its old image; the others are written all the same.
      EXPECT_EQ(out.after[f], f == out.failedFile ? out.before[f] : clean.after[f]);
    }
    EXPECT_EQ(out.errors.size(), 1u) << "one message for the one file not written";
    if (!out.errors.empty()) {
      EXPECT_NE(out.errors[0].find(out.failedFile), std::string::npos)
          << "the message names the file: " << out.errors[0];
    }
  }
  std::printf("fault sweep %s: %zu failure points (%d steps, %d writes)\n", writer.name,
              faults.size(), clean.steps, clean.writes);
  return static_cast<int>(faults.size());
}

void ChangeABoard(GameHarness& h) {
  ASSERT_GT(h.game->game().loaded.Boards.Count(), 0);
  SceneOf(*h.game).loaded.Boards.At(0)->Grid[5][5] = CellCode::Wall;
  SceneOf(*h.game).loaded.Boards.AddBoardToSet(std::make_unique<Board>(9, OpenField()));
  SceneOf(*h.game).loaded.SetUnwritten = true;  // as after a write that failed
}

void OldScoreFile(GameHarness& h) {
  ScoreTable table{};
  SetFieldText(table[0].Name, "Old");
  table[0].Score = 500;
  auto bytes = EncodeScoreTable(table);
  WriteBytes(h.File("topScore.scr"), {bytes.begin(), bytes.end()});
}

// A score entered in memory, not yet in the file.
void ANewTopScore(GameHarness& h) {
  ScoreRecord entry;
  SetFieldText(entry.Name, "New");
  entry.Score = 9000;
  SceneScores(*h.game).Change({ScoreChange::Kind::Enter, entry.Score, entry});
}

void PlayAWhile(GameHarness& h) {
  h.game->OnCommand(CommandId::NewGame);
  h.Tick(200);
}

void StopAndSaveAs(GameHarness& h, const std::string& name) {
  h.dialogs.answers.push_back(Answer::Ok);
  h.dialogs.inputAnswers.push_back(name);
  h.game->OnCommand(CommandId::StopGame);
}

TEST(FaultInjection, SavingTheBoardSetFailsCleanlyAtEveryStep) {
  Writer writer{
      "SaveBoardSet",
      {"standard.set"},
      [](GameHarness&) {},
      ChangeABoard,
      [](GameHarness& h) { SceneSets(*h.game).file().Save(h.game->game().loaded.SetPath); }};
  EXPECT_GE(Sweep(writer), 5 + 2);
}

TEST(FaultInjection, SavingTheScoreTableFailsCleanlyAtEveryStep) {
  Writer writer{"SaveScoreTable", {"topScore.scr"}, OldScoreFile, ANewTopScore, [](GameHarness& h) {
                  SceneScores(*h.game).Save();
                }};
  EXPECT_GE(Sweep(writer), 5 + 2);
}

TEST(FaultInjection, SavingAGameFailsCleanlyAtEveryStepWhetherOrNotItsFileExists) {
  for (bool exists : {true, false}) {
    // The stop that saves the game ends it, and the game is kept as the last replay too:
    // either write may fail, and the other is made all the same.
    Writer writer{exists ? "OfferSaveGame over an old game" : "OfferSaveGame to a new file",
                  {"race.sav", "last.wyrmreplay"},
                  [exists](GameHarness& h) {
                    if (exists) WriteBytes(h.File("race.sav"), std::vector<std::uint8_t>(53, 0x5A));
                  },
                  PlayAWhile,
                  [](GameHarness& h) { StopAndSaveAs(h, "race"); }};
    EXPECT_GE(Sweep(writer), 5 + 2);
  }
}

// A failed allocation went out of the command through the event loop and ended the game.
TEST(FaultInjection, RunningOutOfMemoryInAWriteIsReportedLikeAFullDiskAndTheGameGoesOn) {
  const Writer writers[] = {
      {"SaveBoardSet",
       {"standard.set"},
       [](GameHarness&) {},
       ChangeABoard,
       [](GameHarness& h) { SceneSets(*h.game).file().Save(h.game->game().loaded.SetPath); }},
      {"SaveScoreTable",
       {"topScore.scr"},
       OldScoreFile,
       ANewTopScore,
       [](GameHarness& h) { SceneScores(*h.game).Save(); }},
      {"OfferSaveGame",
       {"race.sav"},
       [](GameHarness&) {},
       PlayAWhile,
       [](GameHarness& h) { StopAndSaveAs(h, "race"); }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    Outcome out = test::Run(writer, {Fault::OutOfMemory, 1});
    ASSERT_TRUE(out.fired);
    EXPECT_EQ(out.after, out.before);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_NE(out.errors[0].find(writer.files[0]), std::string::npos) << out.errors[0];
    EXPECT_TRUE(out.errors[0].ends_with(": there is not enough memory to write it"))
        << out.errors[0];
    EXPECT_TRUE(out.playsOn) << "the game does not go on";
  }
}

TEST(FaultInjection, AtShutdownAFailedFileIsReportedAndTheOtherStillWritten) {
  Writer writer{"OnDestroy",
                {"standard.set", "topScore.scr"},
                OldScoreFile,
                [](GameHarness& h) {
                  ChangeABoard(h);
                  ANewTopScore(h);
                },
                [](GameHarness& h) {
                  h.dialogs.answers = {Answer::No};  // Quit Without Saving, where a write fails
                  h.Close();
                },
                /*closesTheWindow=*/true};
  EXPECT_GE(Sweep(writer), 2 * (5 + 2));
}

}  // namespace
}  // namespace wyrm::test
