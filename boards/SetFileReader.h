// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "platform/FileStamp.h"
#include "platform/FileStore.h"

namespace wyrm {

// Reads the set file at `path` a piece at a time, so that a large set is never in memory
// twice, as file and as boards: every byte goes into `digest`, and the boards decoded go onto
// the end of `boards`, in the file's order (none are decoded when `boards` is null). Pieces
// hold whole records, so a file's short tail is ignored as the codec ignores it.
FileError ReadSetFile(FileStore& files, const std::string& path, ContentDigest& digest,
                      std::vector<std::unique_ptr<Board>>* boards);

}  // namespace wyrm
