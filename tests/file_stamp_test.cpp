// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/FileStamp.h"

// What tells the game that a file is no longer what it last read or wrote.
namespace wyrm {
namespace {

// Feeds the digest piece bytes at a time, the last piece being what is left: 1000 bytes by 13 give
// 76 full pieces and one of 12. piece must not be 0, or the loop would not advance.
std::uint64_t InPieces(const std::vector<std::uint8_t>& bytes, std::size_t piece) {
  ContentDigest digest;
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    digest.Add(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
  return digest.Value();
}

TEST(ContentDigest, TheSameBytesAgreeHoweverTheyArriveAndAnyChangeOrCutDisagrees) {
  std::vector<std::uint8_t> bytes(1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  const std::uint64_t whole = DigestOf(bytes);
  // 8 divides 1000 evenly, while 3, 13 and 999 leave a shorter last piece.
  for (std::size_t piece : {1u, 3u, 8u, 13u, 999u}) EXPECT_EQ(InPieces(bytes, piece), whole);

  std::vector<std::uint8_t> changed = bytes;
  // One bit is enough: byte 517 goes from 35 to 34 while the length stays the same.
  changed[517] ^= 1;
  EXPECT_NE(DigestOf(changed), whole);
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_NE(DigestOf(cut), whole);
  // Zeros cut off the end are a change too.
  EXPECT_NE(DigestOf(std::vector<std::uint8_t>(16, 0)), DigestOf(std::vector<std::uint8_t>(8, 0)));
}

TEST(FileStamp, OnlyAnUnchangedStampOfAFileNotChangedJustBeforeProvesTheContentUnchanged) {
  FileStamp settled{true, 1, 2, 530, 1000, 1000, false};
  // Equal stamps prove nothing for this one, since a second write close after the first may leave
  // the same times.
  FileStamp fresh = settled;
  fresh.recent = true;
  struct Case {
    const char* what;
    FileStamp known, now;
    bool proven;
  } cases[] = {
      {"all the same", settled, settled, true},
      {"changed just before the game read it", fresh, fresh, false},
      {"replaced: another file", settled, {true, 1, 3, 530, 1000, 1000, false}, false},
      {"written in place, its times moved", settled, {true, 1, 2, 530, 2000, 2000, false}, false},
      {"its mode changed", settled, {true, 1, 2, 530, 1000, 2000, false}, false},
      {"gone", settled, FileStamp{}, false},
  };
  // The second member is 0 in every case, so the answer rests on the two stamps alone.
  for (const Case& c : cases)
    EXPECT_EQ((KnownFile{c.known, 0}.StampProvesUnchanged(c.now)), c.proven) << c.what;
}

}  // namespace
}  // namespace wyrm
