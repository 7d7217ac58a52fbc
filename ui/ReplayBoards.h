// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "boards/BoardSet.h"
#include "game/GameRecord.h"
#include "platform/FileStore.h"

namespace wyrm {

// The file of the set a replay names, found in `folder` by the set-name rule; the name must be
// a bare set name, never a path, as the replay file comes from outside. Empty `path` with the
// problem in words when there is no one such file.
struct NamedSet {
  std::string path;
  std::string problem;
};
NamedSet FindNamedSet(FileStore& files, const std::string& folder, const std::string& name);

// The boards a replay plays against, chosen before anything plays: the loaded set when it holds
// every board the record played with the digest recorded; otherwise the set the record names,
// read from `folder`. A board missing or different there refuses the replay, naming the board.
struct ReplayBoards {
  // The named set's file and its boards, when it is not the loaded set that plays.
  std::string path;
  std::optional<BoardSet> named;
  // Why the replay is refused; empty when it plays.
  std::string problem;
};
ReplayBoards ChooseReplayBoards(const GameRecord& record, const BoardSet* loaded, FileStore& files,
                                const std::string& folder);

}  // namespace wyrm
