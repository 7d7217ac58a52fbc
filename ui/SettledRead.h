// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/FileStamp.h"
#include "platform/FileStore.h"

namespace wyrm {

// How long a file must hold still after a read for the read to count: a file of whole
// records, and one that ends in part of a record (most likely a writer between two pieces).
inline constexpr std::chrono::milliseconds kSettledAfter{500};
inline constexpr std::chrono::milliseconds kSettledAfterPartRecord{2000};
// The longest the game waits for a file to hold still, as it waits for the folder's lock.
inline constexpr std::chrono::milliseconds kSettleLimit{5000};

// A read of a file that another program may be rewriting where it lies (as cp does: cut to
// nothing, then written in pieces), which counts only once the file's stamp has stayed the
// same from just before the read until kSettledAfter after it (kSettledAfterPartRecord when
// its size is no whole number of `recordSize`). Calls `read` until one counts, waiting on
// `clock`; when that takes longer than kSettleLimit, stops with `stillBeingWritten` as the
// reason. `stamp` is the file's stamp just before the first read, and comes back as that of
// the read that counted. An error of `read` ends it at once.
//
// Not guarded: a writer that pauses longer than kSettledAfter after a whole record.
FileError ReadSettled(FileStore& files, Clock& clock, const std::string& path,
                      std::size_t recordSize, const char* stillBeingWritten, FileStamp& stamp,
                      const std::function<FileError()>& read);

}  // namespace wyrm
