// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "platform/FileStore.h"

namespace wyrm {

// The file-open dialog's pattern for sets. A cancelled open leaves exactly this text as the
// set's path: it names no file, although a name holding "*" or "?" may well be a file.
inline constexpr std::string_view kSetPattern = "*.set";

// The one rule by which the game finds a set's file from its name: the set NAME in a folder
// is the file NAME + ".set" with the extension in any letter case, so "race.set", "race.Set"
// and "race.SET" are the same set to the game. The name itself keeps its letter case. A name
// finds its file again only while exactly one such file exists; with several it cannot tell
// which one is meant, and every caller refuses rather than guess.
struct SetFile {
  // The one file that is the set; with none (or several) the folder's NAME + the extension
  // the caller gives a new file.
  std::string path;
  int matches = 0;  // how many entries of the folder are the set
};

SetFile FindSetFile(FileStore& files, std::string_view folder, std::string_view name,
                    std::string_view newExtension = ".set");

// The file a set's name typed in the open dialog opens, where the player points at one file
// and no guess is refused: NAME.set spelled so when it is there, else the first of the set's
// files in name order, else NAME.set.
std::string TypedSetFile(FileStore& files, std::string_view folder, std::string_view name);

// Said when several files are one set by this rule.
std::string SeveralSetFiles(std::string_view folder, std::string_view name);

}  // namespace wyrm
