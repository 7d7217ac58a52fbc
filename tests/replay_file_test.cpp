// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ReplayFile.h"

namespace wyrm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = GameRecord::Event::Kind;

// A record with every kind of event, values at the ends of their types, and two boards.
GameRecord Recorded(std::string setName = "standard") {
  GameRecord r;
  r.setName = std::move(setName);
  r.startBoard = -3;
  r.round = Round{.Score = 2147483647,
                  .TopScore = 99,
                  .Level = 10,
                  .Lives = -1,
                  .GameTime = 61,
                  .SecondTicks = 19,
                  .InGame = true};
  r.bar = TimerBar{.BarUsed = 12, .BarStepShown = 2, .BarLength = 434};
  r.ticks = 1300;
  // Three events share tick 7, so their order within one tick has to survive as well, and the last
  // event falls on the record's final tick, 1300.
  r.events = {{0, Kind::BarFitted, 434}, {0, Kind::TurnLeft},       {7, Kind::TurnRight},
              {7, Kind::Pause},          {7, Kind::KeyboardLost},   {7, Kind::Continue},
              {900, Kind::BarRefilled},  {1300, Kind::TopScore, -5}};
  r.appleSeeds = {{23, 59, 59, 99}, {0, 0, 0, 0}};
  r.boards = {{-3, 0xFEDCBA9876543210ULL}, {32767, 1}};
  // The score and time differ from those of the starting round, so a reader that mixed up the two
  // would be caught.
  r.outcome = {
      .score = 77, .board = 32767, .level = 10, .gameTime = 65, .ending = GameRecord::Ending::Lost};
  return r;
}

TEST(ReplayFile, ARecordReadBackIsTheSameToTheByte) {
  const Bytes written = EncodeReplay(Recorded());
  DecodedReplay read = DecodeReplay(written);
  // Stops the test here on failure, since the next line dereferences the record.
  ASSERT_TRUE(read.record) << read.problem;
  const GameRecord& r = *read.record;
  EXPECT_EQ(r.setName, "standard");
  EXPECT_EQ(r.startBoard, -3);
  EXPECT_TRUE(r.round == Recorded().round);
  EXPECT_EQ(r.bar.BarLength, 434);
  EXPECT_EQ(r.ticks, 1300);
  EXPECT_EQ(r.events, Recorded().events);
  ASSERT_EQ(r.appleSeeds.size(), 2u);
  EXPECT_EQ(r.appleSeeds[0].hundredths, 99);
  EXPECT_EQ(r.boards, Recorded().boards);
  EXPECT_EQ(r.outcome, Recorded().outcome);
  // Encoding the decoded record again covers fields not compared above, such as BarUsed or the
  // second apple seed: one that is written but lost in reading would change these bytes.
  EXPECT_EQ(EncodeReplay(r), written);
  // Small: an event takes two or three bytes, a board eleven, the rest under eighty.
  EXPECT_LT(written.size(), 120u);
}

// The file is a function, so its bytes are built when the test runs and not when the cases are
// registered; says need only be part of the reported problem.
struct Refusal {
  const char* name;
  std::function<Bytes()> file;
  const char* says;
};

// Starts from a fresh, valid encoding each time, so the given change is the only thing wrong with
// the file. The checksum is not recomputed afterwards.
Bytes Changed(const std::function<void(Bytes&)>& change) {
  Bytes bytes = EncodeReplay(Recorded());
  change(bytes);
  return bytes;
}

class ReplayFileRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplayFileRefused, WithItsReason) {
  DecodedReplay read = DecodeReplay(GetParam().file());
  EXPECT_FALSE(read.record);
  EXPECT_NE(read.problem.find(GetParam().says), std::string::npos) << read.problem;
}

// The cases also pin the order of the checks. Setting byte 8 to 2 leaves the checksum stale, yet
// the answer must be the later format and not damage, so the version has to be judged first. The
// two badly named sets are encoded whole, so only the name can be refused.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplayFileRefused,
    ::testing::Values(
        Refusal{"Empty", [] { return Bytes{}; }, "not a WyrmPath replay"},
        Refusal{"Foreign", [] { return Bytes{'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0, 1, 2}; },
                "not a WyrmPath replay"},
        Refusal{"FutureVersion", [] { return Changed([](Bytes& b) { b[8] = 2; }); },
                "later WyrmPath (1.0.0, replay format 2)"},
        Refusal{"TruncatedInTheRecord", [] { return Changed([](Bytes& b) { b.resize(40); }); },
                "cut short"},
        Refusal{"TruncatedAtTheChecksum", [] { return Changed([](Bytes& b) { b.pop_back(); }); },
                "cut short"},
        Refusal{"AByteChanged", [] { return Changed([](Bytes& b) { b[b.size() / 2] ^= 0x10; }); },
                "damaged"},
        Refusal{"BytesAfterTheEnd", [] { return Changed([](Bytes& b) { b.push_back(0); }); },
                "damaged"},
        Refusal{"SetNamedByAPath", [] { return EncodeReplay(Recorded("../x/standard")); },
                "by a path (../x/standard)"},
        Refusal{"SetNamedBadly", [] { return EncodeReplay(Recorded("two words")); },
                "no valid set name"}),
    [](const auto& info) { return std::string(info.param.name); });

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

}  // namespace
}  // namespace wyrm
