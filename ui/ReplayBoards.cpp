// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ReplayBoards.h"

#include <memory>
#include <vector>

#include "boards/SetFileReader.h"
#include "boards/SetFiles.h"
#include "game/Replay.h"
#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {

// Settles which boards a replay runs on, with each refusal returned as text rather than shown.
// FindNamedSet turns the recorded name into one path or a problem; ChooseReplayBoards passes that
// problem on, or reads the file and checks its boards against the record.
NamedSet FindNamedSet(FileStore& files, const std::string& folder, const std::string& name) {
  // "../x" is caught by its slash, but ".." has none and needs its own test.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return {{}, Format(Tr("The replay names its set as %1, which is not a set's name."), name)};
  SetFile found = FindSetFile(files, folder, name);
  if (found.matches > 1) return {{}, SeveralSetFiles(folder, name)};
  if (found.matches == 0)
    return {{},
            Format(Tr("The replay was played on the set %1, which is not in %2."), name, folder)};
  return {found.path, {}};
}

ReplayBoards ChooseReplayBoards(const GameRecord& record, const BoardSet* loaded, FileStore& files,
                                const std::string& folder) {
  // An all-empty result means the loaded set plays; a refusal also leaves `path` empty, so
  // `problem` tells them apart.
  if (loaded != nullptr && !MissingBoard(record, *loaded)) return {};
  NamedSet named = FindNamedSet(files, folder, record.setName);
  if (named.path.empty()) return {{}, std::nullopt, named.problem};
  ContentDigest digest;
  std::vector<std::unique_ptr<Board>> boards;
  if (FileError error = ReadSetFile(files, named.path, digest, &boards))
    return {
        {}, std::nullopt, Format(Tr("Cannot read the board set %1: %2"), named.path, error.reason)};
  BoardSet set;
  set.AddBoardsToSet(std::move(boards));
  if (std::optional<std::int16_t> missing = MissingBoard(record, set)) {
    // MissingBoard gives a number for an absent and for a differing board alike: with 7, finding
    // no board 7 selects the first message, finding one the second.
    const std::string problem =
        set.FindNumber(*missing) == nullptr
            ? Format(Tr("The set %1 has no board %2, which the replay played."), named.path,
                     *missing)
            : Format(Tr("Board %1 of the set %2 is not the one the replay played."), *missing,
                     named.path);
    return {{}, std::nullopt, problem};
  }
  // The very boards just checked are handed over, so a later change to the file cannot affect
  // them.
  return {named.path, std::move(set), {}};
}

}  // namespace wyrm
