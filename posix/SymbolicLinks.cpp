// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/SymbolicLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <utility>
#include <vector>

namespace wyrm {

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

LinkEnd FollowLinks(const std::string& path) {
  LinkEnd end{path};
  // Each link by its identity: a loop may reach a link again under another name.
  std::set<std::pair<dev_t, ino_t>> passed;
  for (;;) {
    if (end.path.starts_with("/proc/")) {
      end.viaProc = true;
      return end;
    }
    struct stat info {};
    if (::lstat(end.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return end;
    if (!passed.emplace(info.st_dev, info.st_ino).second) {
      end.loop = true;
      return end;
    }
    // The size lstat gives may be 0 (some file systems) or stale: room to spare, and a
    // reading that fills it is taken as a link that changed meanwhile, and read again.
    std::vector<char> target(static_cast<std::size_t>(info.st_size) + 256);
    ssize_t n;
    while ((n = ::readlink(end.path.c_str(), target.data(), target.size())) > 0 &&
           static_cast<std::size_t>(n) == target.size())
      target.resize(target.size() * 2);
    if (n <= 0) return end;
    std::string next(target.data(), static_cast<std::size_t>(n));
    end.path = next.front() == '/' ? next : FolderOf(end.path) + "/" + next;
  }
}

}  // namespace wyrm
