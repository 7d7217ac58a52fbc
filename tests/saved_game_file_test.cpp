// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scores/SavedGame.h"

namespace wyrm::test {
namespace {

// A saved game laid out byte by byte, as another copy of the game writes it: every field
// distinct, the bytes no one reads marked.
std::vector<std::uint8_t> HandMadeSavedGame() {
  std::vector<std::uint8_t> b(kSavedGameSize, 0);
  std::memcpy(&b[0], "\0old\0xyz", 8);                     // an empty name, bytes left behind
  std::memcpy(&b[9], "mine\0abc", 8);                      // bytes after the NUL mean nothing
  b[18] = 0x0A, b[19] = 0x00;                              // Level 10
  b[20] = 0x40, b[21] = 0x9C, b[22] = 0x00, b[23] = 0x00;  // Time 40000
  b[24] = 0x78, b[25] = 0x56, b[26] = 0x34, b[27] = 0x92;  // Score -1842063752
  for (int i = 29; i <= 48; ++i) b[i] = static_cast<std::uint8_t>(0xB0 + i);  // Reserved 1..20
  b[49] = 0xF9, b[50] = 0xFF;                                                 // BoardNumber -7
  b[51] = 0x03, b[52] = 0x01;                                                 // Lives 259
  return b;
}

TEST(SavedGameFile, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytesBack) {
  const auto bytes = HandMadeSavedGame();
  auto saved = DecodeSavedGame(bytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(FieldText(saved->Name), "");
  EXPECT_EQ(saved->Name[1], 'o');
  EXPECT_EQ(FieldText(saved->SetName), "mine");
  EXPECT_EQ(saved->Level, 10);
  EXPECT_EQ(saved->Time, 40000);
  EXPECT_EQ(saved->Score, -1842063752);
  EXPECT_EQ(saved->Reserved[0], 0);
  EXPECT_EQ(saved->Reserved[1], 0xB0 + 29);
  EXPECT_EQ(saved->Reserved[20], 0xB0 + 48);
  EXPECT_EQ(saved->BoardNumber, -7);
  EXPECT_EQ(saved->Lives, 259);

  auto written = EncodeSavedGame(*saved);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), bytes);
}

TEST(SavedGameFile, AGameMadeFieldByFieldIsWrittenAsTheHandMadeBytes) {
  SavedGame saved;
  std::memcpy(saved.Name.data(), "\0old\0xyz", 8);
  std::memcpy(saved.SetName.data(), "mine\0abc", 8);
  saved.Level = 10;
  saved.Time = 40000;
  saved.Score = -1842063752;
  for (std::size_t i = 1; i < saved.Reserved.size(); ++i)
    saved.Reserved[i] = static_cast<std::uint8_t>(0xB0 + 28 + i);
  saved.BoardNumber = -7;
  saved.Lives = 259;
  auto written = EncodeSavedGame(saved);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), HandMadeSavedGame());
}

TEST(SavedGameFile, ReadsOnlyTheFirst53BytesAndRefusesFewer) {
  auto bytes = HandMadeSavedGame();
  EXPECT_FALSE(DecodeSavedGame(std::span(bytes).first(52)));
  bytes.resize(200, 0x55);
  auto saved = DecodeSavedGame(bytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Lives, 259);
}

}  // namespace
}  // namespace wyrm::test
