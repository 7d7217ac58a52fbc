// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "platform/FileStore.h"

namespace wyrm::tool {

// One board read by wyrmset, with the words that say where it came from in messages:
// "FILE:LINE: board N" for text, "FILE: record R, board N" for a set file.
struct SourceBoard {
  std::unique_ptr<Board> board;
  std::string file;
  std::string place;  // "line L" or "record R"
  std::string where;  // the whole prefix of its messages
};

// What wyrmset read from one file: its boards (in file order, or as the game orders them)
// and what is wrong with it.
// Errors make the file unusable; warnings are worth knowing but change nothing.
struct SetSource {
  std::string path;
  std::vector<SourceBoard> boards;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// How a set file is seen: record by record as it stands, so that check can judge the file
// itself, or as the game opens it (in number order, the first record of a repeated number
// kept), so that show, export and import work on what the game plays. A repeated number is
// an error in the first view and a warning in the second; a set with no board likewise.
enum class SetView { Records, AsTheGameOpensIt };

// A set file (its name ends in ".set", in any case) or boards as text (any other name).
bool IsSetFileName(const std::string& path);
SetSource ReadSource(FileStore& files, const std::string& path, SetView view);

// An error for every board whose number an earlier board of `boards` has already; the boards
// may come from several files.
void FindDuplicates(const std::vector<const SourceBoard*>& boards,
                    std::vector<std::string>& errors);

}  // namespace wyrm::tool
