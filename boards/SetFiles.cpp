// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/SetFiles.h"

#include "boards/FileNames.h"
#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {
namespace {

// Goes through a folder's entries for the files that count as one set and turns what it finds into
// a path. FindSetFile counts the matches and leaves several of them to its caller, while
// TypedSetFile settles on one path. Either may return a path at which no file exists yet.
constexpr std::string_view kSetExtension = ".set";

bool IsFileOfSet(std::string_view fileName, std::string_view name) {
  // The exact size keeps out "race2.set" for the name "race", which has the right start and the
  // right end.
  return fileName.size() == name.size() + kSetExtension.size() && fileName.starts_with(name) &&
         EndsInExtension(fileName, kSetExtension);
}

// A folder of "" is the current one, and the path then stays relative.
std::string InFolder(std::string_view folder, std::string_view fileName) {
  return folder.empty() ? std::string(fileName) : PathInHome(folder, fileName, "");
}

}  // namespace

SetFile FindSetFile(FileStore& files, std::string_view folder, std::string_view name,
                    std::string_view newExtension) {
  SetFile found;
  std::string only;
  for (const std::string& entry : files.NamesIn(folder.empty() ? "." : std::string(folder)))
    if (IsFileOfSet(entry, name)) ++found.matches, only = entry;
  // With several matches `only` holds just the last one listed, so it is used for a count of 1
  // alone.
  found.path =
      InFolder(folder, found.matches == 1 ? only : std::string(name) + std::string(newExtension));
  return found;
}

std::string TypedSetFile(FileStore& files, std::string_view folder, std::string_view name) {
  const std::string exact = std::string(name) + std::string(kSetExtension);
  std::string first;
  for (const std::string& entry : files.NamesIn(folder.empty() ? "." : std::string(folder))) {
    if (entry == exact) return InFolder(folder, exact);
    // Keeping the smallest name makes the choice independent of the listing's order: "race.SET"
    // wins over "race.Set", as 'E' sorts before 'e'. The loop still runs on, since the exact name
    // may come later.
    if (IsFileOfSet(entry, name) && (first.empty() || entry < first)) first = entry;
  }
  return InFolder(folder, first.empty() ? exact : first);
}

std::string SeveralSetFiles(std::string_view folder, std::string_view name) {
  return Format(Tr("There are several files of the board set \"%1\" in %2 (its name with \".set\" "
                   "in different letter cases), and the game cannot tell which one is meant. "
                   "Rename or remove all but one of them."),
                name, folder);
}

}  // namespace wyrm
