// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scores/ScoreRecord.h"

namespace wyrm::test {
namespace {

// A record laid out byte by byte, as another copy of the game writes it.
std::vector<std::uint8_t> HandMadeRecord() {
  // Starting from zeros supplies the bytes not set below: 8 at the end of the name field, and 17,
  // the NUL that ends the set name.
  std::vector<std::uint8_t> b(kScoreRecordSize, 0);
  std::memcpy(&b[0], "Ann\0junk", 8);                      // bytes after the NUL mean nothing
  std::memcpy(&b[9], "standard", 8);                       // 8 characters and the NUL at 17
  b[18] = 0x09, b[19] = 0x00;                              // Level 9
  // Lowest byte first: 70000 is 0x00011170, so the bytes are 70 11 01 00. The value needs more
  // than 16 bits, so a decoder that read only two bytes would give 4464.
  b[20] = 0x70, b[21] = 0x11, b[22] = 0x01, b[23] = 0x00;  // Time 70000
  b[24] = 0xFE, b[25] = 0xFF, b[26] = 0xFF, b[27] = 0xFF;  // Score -2
  // Twenty-one different values, 0xBC to 0xD0, so that a Reserved field read one byte off shows at
  // its first or last element.
  for (int i = 28; i <= 48; ++i) b[i] = static_cast<std::uint8_t>(0xA0 + i);  // Reserved
  b[49] = 0x2C, b[50] = 0x01;                                                 // BoardNumber 300
  b[51] = 0xFF, b[52] = 0xFF;                                                 // Lives -1
  return b;
}

TEST(ScoreRecord, ReadsEveryFieldAtItsOffsetLittleEndianAndSigned) {
  auto record = DecodeScoreRecord(HandMadeRecord());
  ASSERT_TRUE(record);
  EXPECT_EQ(FieldText(record->Name), "Ann");
  EXPECT_EQ(FieldText(record->SetName), "standard");
  EXPECT_EQ(record->Level, 9);
  EXPECT_EQ(record->Time, 70000);
  EXPECT_EQ(record->Score, -2);
  EXPECT_EQ(record->Reserved[0], 0xA0 + 28);
  EXPECT_EQ(record->Reserved[20], 0xA0 + 48);
  EXPECT_EQ(record->BoardNumber, 300);
  EXPECT_EQ(record->Lives, -1);
}

TEST(ScoreRecord, WritesBackTheSameBytesReservedAndAfterNulIncluded) {
  auto bytes = HandMadeRecord();
  auto record = DecodeScoreRecord(bytes);
  ASSERT_TRUE(record);
  // The "junk" after the NUL must come back too, so decoding has to keep the raw nine bytes of a
  // name and not just its text.
  auto written = EncodeScoreRecord(*record);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), bytes);
}

TEST(ScoreRecord, ReadsOnlyTheFirst53BytesAndRefusesFewer) {
  auto bytes = HandMadeRecord();
  EXPECT_FALSE(DecodeScoreRecord(std::span(bytes).first(52)));
  // Longer input is accepted. Lives is in bytes 51 and 52, the last two of the record, so the 0x55
  // tail from byte 53 on must not change its -1.
  bytes.resize(80, 0x55);
  auto record = DecodeScoreRecord(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Lives, -1);
}

TEST(ScoreRecord, ANameFieldWithoutNulIsReadWithinItsNineBytes) {
  auto bytes = HandMadeRecord();
  // This overwrites the NUL as well. A reader that looked for one beyond the field would return
  // "ABCDEFGHIstandard".
  std::memcpy(&bytes[0], "ABCDEFGHI", 9);  // the next field starts with "standard"
  auto record = DecodeScoreRecord(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(FieldText(record->Name), "ABCDEFGHI");
}

TEST(ScoreRecord, SetFieldTextCutsToEightBytesAndClearsTheRest) {
  struct Case {
    std::string_view text;
    std::string expected;
  };
  const Case cases[] = {
      {"Vok", "Vok"},
      {"abcdefgh", "abcdefgh"},
      {"abcdefghij", "abcdefgh"},
      {std::string_view("ab\0cd", 5), "ab"},
      {"abcdefg\xE9\xA9", "abcdefg\xE9"},  // one byte a character, whatever its value
      {"", ""},
  };
  for (const Case& c : cases) {
    std::array<char, kNameBytes> field;
    // Filled with a letter first, so that a byte SetFieldText leaves untouched fails the loop
    // below.
    field.fill('x');
    SetFieldText(field, c.text);
    EXPECT_EQ(FieldText(field), c.expected);
    // Runs from the end of the text to byte 8. For "ab\0cd" that covers bytes 2 to 8, so "cd" must
    // not be stored behind the NUL.
    for (std::size_t i = c.expected.size(); i < kNameBytes; ++i)
      EXPECT_EQ(field[i], '\0') << "byte " << i << " after " << c.expected;
  }
}

TEST(ScoreTable, EntryKLiesAt53TimesKMinusOneAndShortFilesAreRefused) {
  std::vector<std::uint8_t> bytes(kScoreTableSize, 0);
  for (int k = 0; k < kScoreEntries; ++k) {
    // k counts from 0 here, so the last entry's score byte is at 53 * 9 + 24 = 501. Scores 10 to
    // 19 fit in the low byte, and the other three stay zero.
    bytes[static_cast<std::size_t>(53 * k + 24)] = static_cast<std::uint8_t>(10 + k);  // Score
    bytes[static_cast<std::size_t>(53 * k + 0)] = static_cast<std::uint8_t>('a' + k);  // Name
  }
  auto table = DecodeScoreTable(bytes);
  ASSERT_TRUE(table);
  for (int k = 0; k < kScoreEntries; ++k) {
    EXPECT_EQ((*table)[k].Score, 10 + k);
    EXPECT_EQ(FieldText((*table)[k].Name), std::string(1, static_cast<char>('a' + k)));
  }
  auto written = EncodeScoreTable(*table);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), bytes);
  EXPECT_FALSE(DecodeScoreTable(std::span(bytes).first(kScoreTableSize - 1)));
}

}  // namespace
}  // namespace wyrm::test
