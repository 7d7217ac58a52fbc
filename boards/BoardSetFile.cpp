#include "boards/BoardSetFile.h"

#include "boards/LittleEndian.h"

namespace wyrm {

DecodedBoards DecodeBoardSet(std::span<const std::uint8_t> bytes) {
  DecodedBoards result;
  std::size_t whole = bytes.size() / kBoardRecordSize;
  result.ignoredTailBytes = bytes.size() % kBoardRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    auto record = bytes.subspan(r * kBoardRecordSize, kBoardRecordSize);
    BoardGrid grid{};
    for (int x = 0; x < kGridSize; ++x)
      for (int y = 0; y < kGridSize; ++y)
        grid[x][y] = le::ReadI16(record, 2 + static_cast<std::size_t>(x * 62 + y * 2));
    result.boards.push_back(std::make_unique<Board>(le::ReadI16(record, 0), grid));
  }
  return result;
}

void LoadBoardSetBytes(std::span<const std::uint8_t> bytes, BoardSet& set) {
  for (auto& board : DecodeBoardSet(bytes).boards) set.AddBoardToSet(std::move(board));
}

void EncodeBoard(const Board& board, std::span<std::uint8_t, kBoardRecordSize> record) {
  le::WriteI16(record, 0, board.Number);
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      le::WriteI16(record, 2 + static_cast<std::size_t>(x * 62 + y * 2), board.Grid[x][y]);
}

std::vector<std::uint8_t> EncodeBoardSet(const BoardSet& set) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(set.Count()) * kBoardRecordSize);
  for (int i = 0; i < set.Count(); ++i)
    EncodeBoard(*set.At(i), std::span<std::uint8_t, kBoardRecordSize>(
                                bytes.data() + static_cast<std::size_t>(i) * kBoardRecordSize,
                                kBoardRecordSize));
  return bytes;
}

}  // namespace wyrm
