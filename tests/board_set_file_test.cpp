// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "boards/BoardSetFile.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"

namespace wyrm::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Checks how board sets become bytes and bytes become board sets, first for one record, then for
// the codec in memory, then for loads and saves through a game window. The helpers build the
// expected bytes by hand instead of with the encoder, so a mistake made alike in encoding and
// decoding still shows. The window tests write a file into the harness's folder, load it through
// SceneSets and then look at the boards in the window's loaded set. Loads add to that set, so a
// test that loads more than once has to clear it in between.
struct CellValue {
  int x;
  int y;
  std::int16_t value;  // as the file holds it: 1 is a wall
};

// Goes through the unsigned type so that the shift yields the plain high byte: -2 becomes 0xFFFE
// and is stored as FE FF. Both at and at + 1 must lie inside bytes.
void PutI16(Bytes& bytes, std::size_t at, std::int16_t value) {
  auto v = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// One 1924-byte record as another program would write it: all cells 0 but those given.
Bytes Record(std::int16_t number, const std::vector<CellValue>& cells = {}) {
  Bytes record(1924, 0);
  PutI16(record, 0, number);
  // A column takes 62 bytes, 31 cells of two bytes each, after the two of the number. Cell 5,5
  // lands at 2 + 310 + 10 = 322 and cell 30,30 at 1922, the last two bytes of the record.
  for (const CellValue& c : cells) PutI16(record, 2 + 62 * c.x + 2 * c.y, c.value);
  return record;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Keeps the set's own index order, so comparing the result checks the sorting as well as which
// boards are there.
std::vector<int> Numbers(const BoardSet& set) {
  std::vector<int> numbers;
  for (int i = 0; i < set.Count(); ++i) numbers.push_back(set.At(i)->Number);
  return numbers;
}

// A game window that is not started: its set holds only what the test loads.
struct SetFileTest : ::testing::Test {
  SetFileTest() : h({}, false) {}
  GameWindow& g() { return *h.game; }
  GameHarness h;
};

TEST(BoardRecordLayout, IsNumberThenCellsColumnByColumnLittleEndian) {
  BoardGrid grid{};
  // This cell and the next have swapped indices and different values: a row by row layout would
  // exchange bytes 4 and 64 and fail.
  grid[0][1] = CellCode{0x0304};  // column 0, row 1: the second cell
  grid[1][0] = CellCode{0x0102};  // column 1, row 0: the 32nd cell
  grid[30][30] = CellCode{-2};    // the last cell
  std::array<std::uint8_t, 1924> record{};
  EncodeBoard(Board(0x0506, grid), record);
  Bytes expected(1924, 0);
  expected[0] = 0x06, expected[1] = 0x05;
  expected[4] = 0x04, expected[5] = 0x03;
  expected[64] = 0x02, expected[65] = 0x01;
  expected[1922] = 0xFE, expected[1923] = 0xFF;
  EXPECT_EQ(Bytes(record.begin(), record.end()), expected);
}

TEST_F(SetFileTest, UnsortedAndDuplicateRecordsLoadInOrderKeepingTheFirstOfEachNumber) {
  WriteBytes(h.File("in.set"),
             Join({Record(3, {{5, 5, 1}}), Record(-1), Record(1), Record(3, {{6, 6, 1}})}));
  ASSERT_TRUE(SceneSets(g()).file().Load(h.File("in.set")));
  EXPECT_EQ(Numbers(g().game().loaded.Boards), (std::vector<int>{-1, 1, 3}));  // signed: -1 first
  EXPECT_EQ(g().game().loaded.Boards.At(2)->Grid[5][5], CellCode::Wall);
  EXPECT_EQ(g().game().loaded.Boards.At(2)->Grid[6][6], CellCode::Empty);

  // Saving writes the set as it stands in memory, sorted and without the dropped copy, not the
  // bytes that were loaded.
  ASSERT_TRUE(SceneSets(g()).file().Save(h.File("out.set")));
  EXPECT_EQ(ReadBytes(h.File("out.set")), Join({Record(-1), Record(1), Record(3, {{5, 5, 1}})}));
}

// A load adds to the set: a number the set holds already keeps its board, whichever comes
// first, and the file's own duplicates keep their first.
TEST_F(SetFileTest, ALoadAddsToTheSetAndKeepsTheBoardsAlreadyThere) {
  SceneOf(g()).loaded.Boards.AddBoardToSet(std::make_unique<Board>(2, BoardGrid{}));
  SceneOf(g()).loaded.Boards.AddBoardToSet(std::make_unique<Board>(5, BoardGrid{}));
  // The addresses are kept to prove that the load leaves these very objects in place, not equal
  // copies. Boards -4 and 1 go in before them, so they move from indices 0 and 1 to 2 and 3.
  const Board* two = g().game().loaded.Boards.At(0);
  const Board* five = g().game().loaded.Boards.At(1);
  WriteBytes(h.File("more.set"),
             Join({Record(5, {{1, 1, 1}}), Record(9), Record(1), Record(2, {{2, 2, 1}}),
                   Record(1, {{3, 3, 1}}), Record(-4)}));
  ASSERT_TRUE(SceneSets(g()).file().Load(h.File("more.set")));
  EXPECT_EQ(Numbers(g().game().loaded.Boards), (std::vector<int>{-4, 1, 2, 5, 9}));
  EXPECT_EQ(g().game().loaded.Boards.At(2), two);
  EXPECT_EQ(g().game().loaded.Boards.At(3), five);
  EXPECT_EQ(five->Grid[1][1], CellCode::Empty);
  EXPECT_EQ(g().game().loaded.Boards.At(1)->Grid[3][3], CellCode::Empty);
}

// A set larger than the pieces it is read in: records of one number in different pieces
// still keep the first, and a short tail after the last piece is still ignored.
TEST_F(SetFileTest, ALargeSetLoadsWholeWithTheFirstOfEachNumberKept) {
  constexpr int kCount = 700;
  Bytes file;
  for (int i = 0; i < kCount; ++i) {
    // 337 and 700 share no factor, so each number from 1 to 700 comes up exactly once, in
    // scrambled order: 1, 338, 675, 312 and so on.
    Bytes record = Record(static_cast<std::int16_t>((i * 337) % kCount + 1), {{1, 1, 1}});
    file.insert(file.end(), record.begin(), record.end());
  }
  for (std::int16_t again : {std::int16_t{1}, std::int16_t{400}, std::int16_t{700}}) {
    Bytes record = Record(again);  // without the wall: a later copy, to be dropped
    file.insert(file.end(), record.begin(), record.end());
  }
  file.resize(file.size() + 100, 0xFF);
  WriteBytes(h.File("large.set"), file);
  ASSERT_TRUE(SceneSets(g()).file().Load(h.File("large.set")));
  // Has to stop the test on a mismatch, since the loop below indexes up to kCount.
  ASSERT_EQ(g().game().loaded.Boards.Count(), kCount);
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(g().game().loaded.Boards.At(i)->Number, i + 1);
    ASSERT_EQ(g().game().loaded.Boards.At(i)->Grid[1][1], CellCode::Wall) << "board " << i + 1;
  }
}

TEST_F(SetFileTest, OddCellValuesAreKeptInMemoryAndWhenWrittenBack) {
  Bytes file = Record(7, {{0, 0, 7}, {30, 30, -2}, {15, 0, 0x1234}, {29, 1, -32768}});
  WriteBytes(h.File("odd.set"), file);
  ASSERT_TRUE(SceneSets(g()).file().Load(h.File("odd.set")));
  const BoardGrid& grid = g().game().loaded.Boards.At(0)->Grid;
  EXPECT_EQ(CodeValue(grid[0][0]), 7);
  EXPECT_EQ(CodeValue(grid[30][30]), -2);
  EXPECT_EQ(CodeValue(grid[15][0]), 0x1234);
  EXPECT_EQ(CodeValue(grid[29][1]), -32768);
  ASSERT_TRUE(SceneSets(g()).file().Save(h.File("odd.set")));
  EXPECT_EQ(ReadBytes(h.File("odd.set")), file);
}

TEST_F(SetFileTest, AnEmptyFileIsAnEmptySetAndAnEmptySetAnEmptyFile) {
  WriteBytes(h.File("empty.set"), {});
  ASSERT_TRUE(SceneSets(g()).file().Load(h.File("empty.set")));
  EXPECT_EQ(g().game().loaded.Boards.Count(), 0);
  ASSERT_TRUE(SceneSets(g()).file().Save(h.File("new.set")));
  // file_size throws on a missing path, so existence is checked first.
  EXPECT_TRUE(fs::exists(h.File("new.set")));
  EXPECT_EQ(fs::file_size(h.File("new.set")), 0u);
}

TEST_F(SetFileTest, AShortLastRecordIsIgnoredAndTheWholeOnesLoad) {
  // Cut inside the number, right after it, and one byte short of a whole record.
  for (std::size_t tail : {std::size_t{1}, std::size_t{2}, std::size_t{1923}}) {
    SCOPED_TRACE(tail);
    Bytes partial = Record(9, {{1, 1, 1}});
    partial.resize(tail);
    Bytes file = Join({Record(2, {{3, 4, 1}}), Record(1), partial});
    DecodedBoards decoded = DecodeBoardSet(file);
    EXPECT_EQ(decoded.boards.size(), 2u);
    EXPECT_EQ(decoded.ignoredTailBytes, tail);

    // The window is shared by all three rounds, and boards 1 and 2 left from the last one would be
    // kept in place of those being loaded.
    SceneOf(g()).loaded.Boards.DiscardAll();
    WriteBytes(h.File("cut.set"), file);
    ASSERT_TRUE(SceneSets(g()).file().Load(h.File("cut.set")));
    EXPECT_EQ(Numbers(g().game().loaded.Boards), (std::vector<int>{1, 2}));
    EXPECT_EQ(g().game().loaded.Boards.At(1)->Grid[3][4], CellCode::Wall);
  }
}

TEST(BoardSetCodec, WritingAndReadingBackGivesTheSameBoards) {
  BoardSet set;
  for (std::int16_t n : {std::int16_t{-300}, std::int16_t{1}, std::int16_t{255}, std::int16_t{256},
                         std::int16_t{32767}}) {
    BoardGrid grid{};
    // Cells depend on column, row and number, so swapped axes or mixed-up boards show. The
    // remainder takes the sign of the dividend: at 0,0 board 1 gives 1 - 4 = -3, while board -300
    // gives -3 - 4 = -7.
    for (int x = 0; x < kGridSize; ++x)
      for (int y = 0; y < kGridSize; ++y)
        grid[x][y] = CellCode{static_cast<std::int16_t>((x * 131 + y * 17 + n) % 9 - 4)};
    set.AddBoardToSet(std::make_unique<Board>(n, grid));
  }
  Bytes bytes = EncodeBoardSet(set);
  // Records only, with no header or count around them.
  ASSERT_EQ(bytes.size(), 5u * 1924u);
  DecodedBoards back = DecodeBoardSet(bytes);
  ASSERT_EQ(back.boards.size(), 5u);
  EXPECT_EQ(back.ignoredTailBytes, 0u);
  // The numbers were added in rising order, so the same index means the same board on both sides.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(back.boards[i]->Number, set.At(i)->Number);
    EXPECT_EQ(back.boards[i]->Grid, set.At(i)->Grid);
  }
}

// Files that cannot be read: the load reports it, adds nothing and does not stop.
TEST(BoardSetLoad, AFileThatCannotBeReadLeavesTheSetAsItWas) {
  enum class Trouble { Missing, Folder, ReadFails, TooLarge };
  const std::tuple<const char*, Trouble> cases[] = {
      {"a missing file", Trouble::Missing},
      {"a folder", Trouble::Folder},
      {"a read that fails", Trouble::ReadFails},
      {"a file far too large", Trouble::TooLarge},
  };
  for (auto [name, trouble] : cases) {
    SCOPED_TRACE(name);
    // Declared before the harness that is given its address, so it is destroyed after it.
    FaultyFileOps ops;
    GameHarness h({}, false, &ops);
    std::string path = h.File("x.set");
    if (trouble == Trouble::Folder) fs::create_directory(path);
    // The file holds a whole record, so only the failing read can make the load fail.
    if (trouble == Trouble::ReadFails) {
      WriteBytes(path, Record(1));
      ops.failReadAt = 1;
    }
    if (trouble == Trouble::TooLarge) {
      WriteBytes(path, Record(1));
      fs::resize_file(path, kMaxBoardSetFileSize + 1);  // sparse: costs no disk
    }
    // Board 5 is in none of the files, so a load that took board 1 before giving up would show as
    // 1, 5.
    SceneOf(*h.game).loaded.Boards.AddBoardToSet(std::make_unique<Board>(5, OpenField()));
    EXPECT_FALSE(SceneSets(*h.game).file().Load(path));
    EXPECT_EQ(Numbers(h.game->game().loaded.Boards), std::vector<int>{5});
  }
}

}  // namespace
}  // namespace wyrm::test
