// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SettledRead.h"

namespace wyrm {

FileError ReadSettled(FileStore& files, Clock& clock, const std::string& path,
                      std::size_t recordSize, const char* stillBeingWritten, FileStamp& stamp,
                      const std::function<FileError()>& read) {
  const std::chrono::milliseconds start = clock.Steady();
  for (;;) {
    if (FileError error = read()) return error;
    const std::chrono::milliseconds wait =
        stamp.size % recordSize == 0 ? kSettledAfter : kSettledAfterPartRecord;
    // Nothing is written over a file still moving: the change waits in memory.
    if (clock.Steady() - start + wait > kSettleLimit)
      return {FileError::Kind::ReadFailed, stillBeingWritten};
    clock.Sleep(wait);
    const FileStamp after = files.StampOf(path);
    if (after.SameFields(stamp)) return {};
    stamp = after;
  }
}

}  // namespace wyrm
