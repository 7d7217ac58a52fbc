// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace wyrm {

// What the system says of a file without reading it: which file it is, how long, and when it
// last changed. A writer that replaces the file gives it a new identity; one that writes into
// it moves its times; so a stamp that stayed the same says the content did too, except where
// `recent` is set.
struct FileStamp {
  bool found = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  // The file changed a moment before the stamp was taken, as the file system's own times
  // tell it (never the machine's clock, which may run apart from them). Time stamps move in
  // coarse steps (a jiffy, or two seconds on some disks), so a second change as close behind
  // may leave every field as it was: only the content can tell then.
  bool recent = false;

  bool SameFields(const FileStamp& other) const {
    return found == other.found && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
  }
};

// A digest of a file's bytes, fed in pieces of any size: enough to tell the content the game
// last read or wrote from one that another program put there. It guards against accidents,
// not against a forger. The bytes go in eight at a time (an FNV-style multiply on 64-bit
// words), so a set of some megabytes is digested in about a millisecond.
class ContentDigest {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    for (; i < bytes.size() && held_ != 0; ++i) Take(bytes[i]);
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word = 0;
      for (int k = 7; k >= 0; --k) word = word << 8 | bytes[i + static_cast<std::size_t>(k)];
      Mix(word);
    }
    for (; i < bytes.size(); ++i) Take(bytes[i]);
  }
  // The size goes in too, so a file and the same file cut short never agree.
  std::uint64_t Value() const {
    std::uint64_t value = value_;
    if (held_ != 0) value = (value ^ word_) * kPrime;
    return (value ^ size_) * kPrime;
  }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  void Mix(std::uint64_t word) {
    value_ = (value_ ^ word) * kPrime;
    value_ ^= value_ >> 29;
    size_ += 8;
  }
  void Take(std::uint8_t byte) {
    word_ |= static_cast<std::uint64_t>(byte) << (8 * held_);
    ++size_;
    if (++held_ == 8) {
      size_ -= 8;
      Mix(word_);
      word_ = 0;
      held_ = 0;
    }
  }

  std::uint64_t value_ = 0xcbf29ce484222325ULL;
  std::uint64_t size_ = 0;
  std::uint64_t word_ = 0;  // the bytes of a word not yet complete
  int held_ = 0;
};

// What the game last read from a file or wrote to it: the file's stamp, taken before the
// read or after the write, and the digest of the bytes.
struct KnownFile {
  FileStamp stamp;
  std::uint64_t digest = 0;

  // Whether the stamp alone proves the file still holds those bytes. When it does not, the
  // file is read and its digest compared.
  bool StampProvesUnchanged(const FileStamp& now) const {
    return stamp.SameFields(now) && !stamp.recent;
  }
};

inline std::uint64_t DigestOf(std::span<const std::uint8_t> bytes) {
  ContentDigest digest;
  digest.Add(bytes);
  return digest.Value();
}

}  // namespace wyrm
