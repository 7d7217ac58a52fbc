#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boards/BoardSetFile.h"
#include "resources/AboutText.h"
#include "tests/support/GameHarness.h"

namespace wyrm::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The built tool, run in `dir` so that its messages name files as the arguments do.
ToolRun Wyrmset(const TempDir& dir, const std::string& args) {
  std::string cmd = "cd '" + dir.path() + "' && '" WYRMSET_PATH "' " + args +
                    " >stdout.txt 2>stderr.txt </dev/null";
  int raw = std::system(cmd.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadText(dir.File("stdout.txt"));
  run.err = ReadText(dir.File("stderr.txt"));
  return run;
}

std::vector<std::uint8_t> Records(const std::vector<Board>& boards) {
  std::vector<std::uint8_t> bytes(boards.size() * kBoardRecordSize);
  for (std::size_t i = 0; i < boards.size(); ++i)
    EncodeBoard(boards[i], std::span<std::uint8_t, kBoardRecordSize>(
                               bytes.data() + i * kBoardRecordSize, kBoardRecordSize));
  return bytes;
}

std::string OpenFieldText(int number) {
  std::string text = "board " + std::to_string(number) + "\n" + std::string(31, '#') + "\n";
  for (int y = 1; y < 30; ++y) text += "#" + std::string(29, '.') + "#\n";
  return text + std::string(31, '#') + "\n";
}

// Out of order, a number the game never gives, odd cell values and a broken border: the
// text must carry all of it back into the same bytes.
TEST(Wyrmset, ExportThenImportGivesBackTheSameBytes) {
  TempDir dir;
  BoardGrid odd = OpenField();
  odd[4][9] = -300;
  odd[5][9] = Tail;
  odd[0][12] = Empty;
  auto bytes = Records({Board(5, OpenField()), Board(-1, odd), Board(300, OpenField())});
  WriteBytes(dir.File("in.set"), bytes);

  ToolRun exported = Wyrmset(dir, "export in.set -o boards.txt");
  ASSERT_EQ(exported.status, 0) << exported.err;
  ToolRun imported = Wyrmset(dir, "import boards.txt out.set");
  ASSERT_EQ(imported.status, 0) << imported.err;

  EXPECT_EQ(ReadBytes(dir.File("out.set")), bytes);
  EXPECT_NE(imported.err.find("warning: boards.txt:"), std::string::npos);
  // Export to standard output writes the same text as to a file.
  EXPECT_EQ(Wyrmset(dir, "export in.set").out, ReadText(dir.File("boards.txt")));
}

TEST(Wyrmset, ImportJoinsTextFilesInOrderAndRefusesANumberTwice) {
  TempDir dir;
  WriteText(dir.File("a.txt"), OpenFieldText(2));
  WriteText(dir.File("b.txt"), "; more\n" + OpenFieldText(1));
  ToolRun ok = Wyrmset(dir, "import a.txt b.txt -o s.set");
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ReadBytes(dir.File("s.set")), Records({Board(2, OpenField()), Board(1, OpenField())}));

  WriteText(dir.File("c.txt"), OpenFieldText(2));
  ToolRun twice = Wyrmset(dir, "import a.txt c.txt -o t.set");
  EXPECT_EQ(twice.status, 1);
  EXPECT_NE(twice.err.find("c.txt:1: board 2: the number is given twice (first at a.txt line 1)"),
            std::string::npos)
      << twice.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("t.set")));
}

TEST(Wyrmset, BadInputFailsWithAMessageAndWritesNothing) {
  TempDir dir;
  std::string shortRow = OpenFieldText(3);
  shortRow.replace(8 + 2 * 32, 31, "#..#");
  WriteText(dir.File("bad.txt"), shortRow);
  WriteBytes(dir.File("cut.set"), std::vector<std::uint8_t>(kBoardRecordSize + 7, 0));
  WriteBytes(dir.File("old.set"), {1, 2, 3});

  struct Case {
    const char* args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"show missing.set", 1, "missing.set: "},
      {"check cut.set", 1,
       "cut.set: length 1931 is not a multiple of 1924 (1 whole board and 7 bytes of a board cut "
       "short)"},
      {"import bad.txt -o old.set", 1, "bad.txt:4: board 3: row 2 has 4 characters"},
      {"export bad.txt", 1, "bad.txt:4: board 3: row 2 has 4 characters"},
      {"", 2, "no command given"},
      {"unpack old.set", 2, "unknown command 'unpack'"},
      {"import bad.txt", 2, "import needs an output"},
      {"show old.set -x", 2, "unknown option -x"},
  };
  for (const Case& c : cases) {
    ToolRun run = Wyrmset(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.args;
  }
  EXPECT_EQ(ReadBytes(dir.File("old.set")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(Wyrmset, ShowAndCheckJudgeEveryBoard) {
  TempDir dir;
  BoardGrid blocked = OpenField();
  blocked[15][29] = Wall;
  WriteBytes(dir.File("s.set"), Records({Board(7, OpenField()), Board(8, blocked)}));

  ToolRun show = Wyrmset(dir, "show s.set");
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "s.set: 2 boards\n"
            " board  walls  verdict\n"
            "     7    120  playable\n"
            "     8    121  not playable: the cell above the entrance, (15, 29), is a wall\n");

  ToolRun check = Wyrmset(dir, "check s.set");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find("s.set: record 2, board 8: not playable"), std::string::npos);

  WriteText(dir.File("good.txt"), OpenFieldText(1));
  ToolRun good = Wyrmset(dir, "check good.txt");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "good.txt: 1 board, all playable\n");
}

TEST(Wyrmset, VersionAndHelpGoToStandardOutput) {
  TempDir dir;
  ToolRun version = Wyrmset(dir, "--version");
  EXPECT_EQ(version.status, 0);
  // The version, then which licence the tool is under.
  EXPECT_EQ(version.out.rfind("wyrmset " + std::string(about::kVersion) + "\n", 0), 0u);
  EXPECT_NE(version.out.find("GNU GPL version 3 or later"), std::string::npos);
  ToolRun help = Wyrmset(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: wyrmset", 0), 0u);
}

}  // namespace
}  // namespace wyrm::test
