// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ReplayFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "boards/FileNames.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/AboutText.h"

namespace wyrm {
namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'W', 'y', 'r', 'm', 'R', 'p', 'l', 0x1A};
constexpr std::size_t kChecksumSize = 4;
using Kind = GameRecord::Event::Kind;
// DecodeReplay takes a kind byte above this as damage, so a kind added after TopScore must take
// its place here.
constexpr auto kLastKind = Kind::TopScore;

// The 32-bit FNV-1a hash: each byte is xored in before the multiplication, which wraps modulo
// 2^32.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint32_t sum = 2166136261U;
  for (std::uint8_t b : bytes) sum = (sum ^ b) * 16777619U;
  return sum;
}

// Writer and reader both ask this whether a value follows the kind byte. A different answer for a
// kind changes the file's layout.
bool HasValue(Kind kind) {
  return kind == Kind::BarFitted || kind == Kind::TopScore;
}

class Writer {
 public:
  void Byte(std::uint8_t b) { out.push_back(b); }
  // Lowest byte first, whatever the machine's own order: 1 in two bytes is 01 00.
  void Fixed(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  // Small numbers take a byte: seven bits a byte, the high bit saying more follow.
  void Count(std::uint64_t value) {
    // 300 becomes AC 02: its low seven bits, 2C, with the high bit set, then 300 >> 7 = 2. Zero
    // still takes one byte.
    for (; value >= 0x80; value >>= 7) Byte(static_cast<std::uint8_t>(value | 0x80));
    Byte(static_cast<std::uint8_t>(value));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short too: 0, -1, 1, -2
  // become 0, 1, 2, 3.
  void Signed(std::int64_t value) {
    Count((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
  }
  void Text(std::string_view text) {
    Count(text.size());
    out.insert(out.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> out;
};

// Reads until the bytes run out; from then on every read gives zero and `shortOfBytes` holds.
class Reader {
 public:
  // Holds a view, not a copy: the bytes must outlive the reader.
  explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
  std::uint8_t Byte() {
    // Flagging instead of failing lets DecodeReplay read straight through and judge once at the
    // end.
    if (at_ >= in_.size()) {
      shortOfBytes = true;
      return 0;
    }
    return in_[at_++];
  }
  std::uint64_t Fixed(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{Byte()} << (8 * i);
    return value;
  }
  std::uint64_t Count() {
    std::uint64_t value = 0;
    // At most ten bytes, at shifts 0 to 63. If the tenth still says more follow, the number is
    // damaged. Running out of bytes ends the loop, since the zero read has no high bit.
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = Byte();
      value |= std::uint64_t{b & 0x7FU} << shift;
      if ((b & 0x80) == 0) return value;
    }
    damaged = true;
    return 0;
  }
  // Undoes Writer::Signed: 3 gives 1 ^ -1 = -2.
  std::int64_t Signed() {
    std::uint64_t z = Count();
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
  }
  std::string Text() {
    std::uint64_t size = Count();
    // Checked before the string is built, so a false length reserves nothing. Moving to the end
    // makes the reads that follow come up short too.
    if (size > Left()) {
      shortOfBytes = true;
      at_ = in_.size();
      return {};
    }
    std::string text(in_.begin() + static_cast<std::ptrdiff_t>(at_),
                     in_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return text;
  }
  // A count of items of at least `least` bytes each that the bytes left cannot hold is
  // damage, not a reason to reserve memory.
  std::uint64_t Items(std::size_t least) {
    std::uint64_t n = Count();
    // Dividing avoids the overflow that n * least could have. With 20 bytes left and items of at
    // least 9, two is the most accepted.
    if (n > Left() / least) {
      shortOfBytes = true;
      return 0;
    }
    return n;
  }
  std::size_t Left() const { return in_.size() - std::min(at_, in_.size()); }
  std::size_t at() const { return at_; }

  // Once set, neither flag is cleared, so a single check after the last read covers them all.
  bool shortOfBytes = false;
  bool damaged = false;

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// A value outside T's range marks the file damaged but still returns something, so reading goes
// on: 32768 read as an int16_t is refused at the end.
template <typename T>
T Narrow(std::int64_t value, Reader& in) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    in.damaged = true;
  return static_cast<T>(value);
}

DecodedReplay Refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

}  // namespace

// The order of the writes is the format: DecodeReplay must read the same fields in the same order.
std::vector<std::uint8_t> EncodeReplay(const GameRecord& r) {
  Writer w;
  for (std::uint8_t b : kMagic) w.Byte(b);
  // The format and the program's version come straight after the magic, where the decoder reads
  // them before it knows whether it can read the rest.
  w.Fixed(kReplayFormat, 2);
  w.Text(about::kVersion);

  w.Text(r.setName);
  w.Signed(r.startBoard);
  // InGame is not written; the decoder sets it to true.
  for (std::int64_t v : {std::int64_t{r.round.Score}, std::int64_t{r.round.TopScore},
                         std::int64_t{r.round.Level}, std::int64_t{r.round.Lives},
                         std::int64_t{r.round.GameTime}, std::int64_t{r.round.SecondTicks}})
    w.Signed(v);
  for (std::int16_t v :
       {r.bar.BarUsed, r.bar.BarStepShown, r.bar.BarLength, r.bar.MoveBarStep, r.bar.IntroBarStep})
    w.Signed(v);

  w.Count(static_cast<std::uint64_t>(r.ticks));
  w.Count(r.events.size());
  std::int64_t tick = 0;
  for (const GameRecord::Event& e : r.events) {
    // Events store the gap since the one before: ticks 5, 5, 12 are written as 5, 0, 7. They must
    // be in tick order, as a step back would wrap to a huge count.
    w.Count(static_cast<std::uint64_t>(e.tick - tick));
    tick = e.tick;
    w.Byte(static_cast<std::uint8_t>(e.kind));
    if (HasValue(e.kind)) w.Signed(e.value);
  }
  w.Count(r.appleSeeds.size());
  for (const TimeOfDay& t : r.appleSeeds)
    for (int v : {t.hours, t.minutes, t.seconds, t.hundredths})
      w.Byte(static_cast<std::uint8_t>(v));
  w.Count(r.boards.size());
  for (const GameRecord::BoardPlayed& b : r.boards) {
    w.Signed(b.number);
    w.Fixed(b.digest, 8);
  }
  const GameRecord::Outcome& o = r.outcome;
  for (std::int64_t v : {std::int64_t{o.score}, std::int64_t{o.board}, std::int64_t{o.level},
                         std::int64_t{o.gameTime}})
    w.Signed(v);
  w.Byte(static_cast<std::uint8_t>(o.ending));
  // The sum is taken before its own bytes are appended, so it covers all from the magic to the
  // ending.
  w.Fixed(Checksum(w.out), kChecksumSize);
  return std::move(w.out);
}

DecodedReplay DecodeReplay(std::span<const std::uint8_t> bytes) {
  // The size is tested first, so the comparison never reads past a short file.
  if (bytes.size() < kMagic.size() + 2 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return Refused(Tr("It is not a WyrmPath replay."));
  Reader in(bytes);
  in.Fixed(kMagic.size());
  const auto format = static_cast<std::uint16_t>(in.Fixed(2));
  const std::string program = in.Text();
  // Judged before the body is read or the checksum tested, since another format may lay these out
  // differently.
  if (format > kReplayFormat)
    return Refused(Format(Tr("It was made by a later WyrmPath (%1, replay format %2); this one "
                             "reads formats up to %3."),
                          program, format, kReplayFormat));
  if (format < kOldestPlayableReplayFormat)
    return Refused(Format(Tr("It was made by an older WyrmPath (%1) whose rules have changed "
                             "since; it would not play as it went."),
                          program));

  GameRecord r;
  r.setName = in.Text();
  r.startBoard = Narrow<std::int16_t>(in.Signed(), in);
  r.round.Score = Narrow<std::int32_t>(in.Signed(), in);
  r.round.TopScore = Narrow<std::int32_t>(in.Signed(), in);
  r.round.Level = Narrow<std::int16_t>(in.Signed(), in);
  r.round.Lives = Narrow<std::int16_t>(in.Signed(), in);
  r.round.GameTime = Narrow<std::int32_t>(in.Signed(), in);
  r.round.SecondTicks = Narrow<std::int16_t>(in.Signed(), in);
  r.round.InGame = true;
  for (std::int16_t* v : {&r.bar.BarUsed, &r.bar.BarStepShown, &r.bar.BarLength, &r.bar.MoveBarStep,
                          &r.bar.IntroBarStep})
    *v = Narrow<std::int16_t>(in.Signed(), in);

  std::uint64_t ticks = in.Count();
  if (ticks > std::uint64_t{INT64_MAX} / 2) {
    // Damaged: read on with no ticks, so the events' ticks below stay in range.
    in.damaged = true;
    ticks = 0;
  }
  r.ticks = static_cast<std::int64_t>(ticks);
  // An event takes at least two bytes: one for its gap, one for its kind.
  r.events.resize(in.Items(2));
  std::int64_t tick = 0;
  for (GameRecord::Event& e : r.events) {
    const std::uint64_t gap = in.Count();
    // A gap past the last tick is damage, and is cut to what remains so the subtraction never goes
    // negative: at tick 90 of 100, a gap of 15 leads to 100.
    if (gap > static_cast<std::uint64_t>(r.ticks - tick)) in.damaged = true;
    tick += static_cast<std::int64_t>(std::min(gap, static_cast<std::uint64_t>(r.ticks - tick)));
    e.tick = tick;
    const std::uint8_t kind = in.Byte();
    if (kind > static_cast<std::uint8_t>(kLastKind) || e.tick > r.ticks) in.damaged = true;
    e.kind = static_cast<Kind>(kind);
    if (HasValue(e.kind)) e.value = Narrow<std::int32_t>(in.Signed(), in);
  }
  r.appleSeeds.resize(in.Items(4));
  for (TimeOfDay& t : r.appleSeeds) {
    // A braced list is evaluated left to right, so the four bytes are read in the order written.
    t = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
    if (t.hours > 23 || t.minutes > 59 || t.seconds > 59 || t.hundredths > 99) in.damaged = true;
  }
  // At least nine bytes each: one or more for the number, eight for the digest.
  r.boards.resize(in.Items(9));
  for (GameRecord::BoardPlayed& b : r.boards) {
    b.number = Narrow<std::int16_t>(in.Signed(), in);
    b.digest = in.Fixed(8);
  }
  GameRecord::Outcome& o = r.outcome;
  o.score = Narrow<std::int32_t>(in.Signed(), in);
  o.board = Narrow<std::int16_t>(in.Signed(), in);
  o.level = Narrow<std::int16_t>(in.Signed(), in);
  o.gameTime = Narrow<std::int32_t>(in.Signed(), in);
  const std::uint8_t ending = in.Byte();
  if (ending > static_cast<std::uint8_t>(GameRecord::Ending::Stopped)) in.damaged = true;
  o.ending = static_cast<GameRecord::Ending>(ending);

  // Noted before the checksum is read, since the sum covers only the bytes ahead of it.
  const std::size_t body = in.at();
  const auto checksum = static_cast<std::uint32_t>(in.Fixed(kChecksumSize));
  // Tested before damage, because the zeros read past the end can also spoil the checksum.
  if (in.shortOfBytes) return Refused(Tr("It is cut short: the file ends before the game does."));
  // Bytes left over after the checksum are refused as well.
  if (in.damaged || in.Left() != 0 || checksum != Checksum(bytes.first(body)))
    return Refused(Tr("It is damaged: its bytes are not those it was written with."));
  if (r.setName.find_first_of("/\\") != std::string::npos || r.setName == "..")
    return Refused(
        Format(Tr("It names its board set by a path (%1); a replay names a set only by its name."),
               r.setName));
  if (!IsValidName(r.setName))
    return Refused(Format(Tr("It names a board set (%1) by no valid set name."), r.setName));
  return {std::move(r), {}};
}

}  // namespace wyrm
