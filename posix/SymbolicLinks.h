// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace wyrm {

// Where a chain of symbolic links ends. The file store follows a chain itself, link by link,
// rather than leaving it to the system, which gives up after 40 links and, on a write, would
// rename over the last link instead of the file. A chain that comes back to a link it passed
// is a loop and ends nowhere.
struct LinkEnd {
  std::string path;      // the first name in the chain that is no link (it may not exist)
  bool viaProc = false;  // the chain passes through /proc, whose links the system follows
  bool loop = false;
};

// Follows the links from `path`. A chain that enters /proc stops there: those links (behind
// /dev/stdout, say) name files that running programs hold open, and only the system can
// follow them.
LinkEnd FollowLinks(const std::string& path);

// The folder part of a path: "." for a bare name, "/" for a name directly under the root.
std::string FolderOf(const std::string& path);

}  // namespace wyrm
