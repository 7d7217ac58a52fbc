// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/SetFileReader.h"

#include <iterator>

#include "boards/BoardSetFile.h"

namespace wyrm {
namespace {

// Passes a set file piece by piece to a digest and, if boards are wanted, to the decoder.
constexpr std::size_t kBoardsPerPiece = 256;

}  // namespace

FileError ReadSetFile(FileStore& files, const std::string& path, ContentDigest& digest,
                      std::vector<std::unique_ptr<Board>>* boards) {
  // Each piece is decoded on its own, so its size must stay a multiple of the record size, or a
  // record would be split between two pieces.
  return files.ReadFileInPieces(path, kMaxBoardSetFileSize, kBoardsPerPiece * kBoardRecordSize,
                                [&digest, boards](auto piece) {
                                  digest.Add(piece);
                                  if (!boards) return;
                                  DecodedBoards decoded = DecodeBoardSet(piece);
                                  // Boards are added as pieces arrive; an error after that does
                                  // not take them out again.
                                  boards->insert(boards->end(),
                                                 std::make_move_iterator(decoded.boards.begin()),
                                                 std::make_move_iterator(decoded.boards.end()));
                                });
}

}  // namespace wyrm
