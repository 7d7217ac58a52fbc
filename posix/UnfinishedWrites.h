// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyrm {

// The name a file has while the file store writes it. The new content goes to a file beside
// the target under a name of the game's own: hidden (a dot first), the target's name (its
// first 212 bytes, when it is longer, so the whole fits the system's 255), a mark no player's
// file carries, the writing process's id and a count. Only the rename at the end
// gives it the target's name, so a write killed halfway leaves such a file, and nothing else;
// the next start removes it. Readers refuse these names, so one is never taken for a set, a
// score table or a saved game.
std::string UnfinishedWritePath(const std::string& targetPath, long pid, unsigned count);

// The id of the process that was writing, when `fileName` (without a folder) is such a name.
std::optional<long> UnfinishedWriteOwner(std::string_view fileName);

// The last component of a path.
std::string_view FileNameOf(std::string_view path);

}  // namespace wyrm
