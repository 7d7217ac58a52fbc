// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/Windows1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace wyrm::test {
namespace {

TEST(Windows1252, BytesOfRecordsReadAsTheirCharacters) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"Vok", "Vok"},
      {"\x80", "\xE2\x82\xAC"},                      // euro sign
      {"\x84", "\xE2\x80\x9E"},                      // low double quote
      {"\x8A", "\xC5\xA0"},                          // S with caron
      {"\x91", "\xE2\x80\x98"},                      // left single quote
      {"\x99", "\xE2\x84\xA2"},                      // trade mark
      {"\x9F", "\xC5\xB8"},                          // Y with diaeresis
      {"\xA0", "\xC2\xA0"},                          // from here on Latin-1
      {"J\xFCrgen \x8C", "J\xC3\xBCrgen \xC5\x92"},  // "Jürgen Œ"
      {"\xFF", "\xC3\xBF"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
  };
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Windows1252, EveryByteComesBackFromItsCharacterAndNoTwoShare) {
  std::set<std::string> seen;
  for (int byte = 1; byte < 256; ++byte) {
    std::string one(1, static_cast<char>(byte));
    std::string shown = Windows1252ToUtf8(one);
    EXPECT_TRUE(seen.insert(shown).second) << byte;
    EXPECT_EQ(Utf8ToWindows1252(shown), one) << byte;
  }
}

TEST(Windows1252, NamesAreShownWithAQuestionMarkForEachUnassignedByteOnly) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"\x81\x8D\x8F\x90\x9D", "?????"},
      {"\x80\x8E\x9F", "\xE2\x82\xAC\xC5\xBD\xC5\xB8"},  // their neighbours: "€ŽŸ"
      {"Ann\xE9\x7F", "Ann\xC3\xA9\x7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToShown(c.bytes), c.shown) << c.bytes;
}

TEST(Windows1252, TypedTextKeepsWhatTheCodePageHoldsAndMarksTheRest) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"Jonathan", "Jonathan"},
      {"Zo\xC3\xAB", "Zo\xEB"},  // "Zoë"
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                               // "€5"
      {"\xC5\x93uvre", "\x9Cuvre"},        // "œuvre"
      {"\xCE\xA9", "?"},                   // Greek omega: not in the code page
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // two CJK characters
      {"a\xF0\x9F\x90\x8D"
       "b",
       "a?b"},                  // a character past the first plane
      {"\xC2\x80", "?"},        // U+0080: the euro's byte, not its own
      {"\xC3", "?"},            // cut sequence
      {"\xC0\xAF", "??"},       // overlong "/"
      {"\xED\xA0\x80", "???"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace wyrm::test
