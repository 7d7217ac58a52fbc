// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "boards/BoardSetFile.h"
#include "game/Playfield.h"
#include "game/ReplayFile.h"
#include "posix/FolderLock.h"
#include "resources/AboutText.h"
#include "tests/support/GameHarness.h"
#include "ui/Commands.h"

namespace wyrm::test {
namespace {

// Runs the built wyrmset program through a shell in temporary folders and checks its exit status,
// what it prints and which files it leaves. A typical test writes boards as text or as set bytes
// with the helpers here, calls Wyrmset and compares the returned ToolRun with exact expected text.
// Two larger tests walk tables of cases, each case in a fresh folder, so a case can't lean on
// files left by the one before. The replay tests at the end first play a game through GameHarness,
// then hand its record to the tool and expect the same outcome. Exit status 0 stands for success,
// 1 for work that failed and 2 for a command line that was refused.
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

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// later line runs the tool on it. An existing file is replaced, not appended to.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The built tool, run in `dir` so that its messages name files as the arguments do; what it
// writes to its standard output and error is kept outside `dir`. Standard output goes to
// `stdoutTo` instead when one is given (a relative name lies in `dir`).
ToolRun Wyrmset(const TempDir& dir, const std::string& args, const std::string& stdoutTo = "") {
  TempDir capture;
  std::string out = stdoutTo.empty() ? capture.File("stdout") : stdoutTo;
  // `args` stands unquoted so that the shell splits it into words, and an empty string passes no
  // argument at all. The redirections belong to the tool's own command and open after the `cd`,
  // which is why a relative `stdoutTo` lands in `dir`. Input comes from /dev/null so that a tool
  // that reads it meets the end at once and can't hang the test.
  std::string cmd = "cd '" + dir.path() + "' && '" WYRMSET_PATH "' " + args + " >'" + out +
                    "' 2>'" + capture.File("stderr") + "' </dev/null";
  // `system` gives back a wait status, not an exit code, so the next step has to unpack it. When
  // the shell did not exit normally the result is -1, which can't be mistaken for 0, 1 or 2.
  int raw = std::system(cmd.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // With `stdoutTo` given, `out` stays empty, and the caller has to look at that file itself.
  if (stdoutTo.empty()) run.out = ReadText(out);
  run.err = ReadText(capture.File("stderr"));
  return run;
}

// Lays the boards end to end, board i at byte i * 1924, so the second starts at 1924. Order and
// repeated numbers are kept as given; tests rely on that to build sets that are out of order or
// hold a number twice.
std::vector<std::uint8_t> Records(const std::vector<Board>& boards) {
  std::vector<std::uint8_t> bytes(boards.size() * kBoardRecordSize);
  for (std::size_t i = 0; i < boards.size(); ++i)
    EncodeBoard(boards[i], std::span<std::uint8_t, kBoardRecordSize>(
                               bytes.data() + i * kBoardRecordSize, kBoardRecordSize));
  return bytes;
}

// Gives a title line and 31 rows of 31 characters: a full row of '#', 29 rows with '#' at both
// ends, and a full row again. That makes 31 + 31 + 2 * 29 = 120 walls, the count `show` prints for
// an open field. Other tests edit this text by character position, so its layout must not shift.
std::string OpenFieldText(int number) {
  std::string text = "board " + std::to_string(number) + "\n" + std::string(31, '#') + "\n";
  for (int y = 1; y < 30; ++y) text += "#" + std::string(29, '.') + "#\n";
  return text + std::string(31, '#') + "\n";
}

// A number the game never gives, odd cell values and a broken border: the text must carry
// all of it back into the same bytes. A set out of order comes back in number order, as the
// game itself writes it.
TEST(Wyrmset, ExportThenImportGivesBackTheSetAsTheGameWritesIt) {
  TempDir dir;
  // Each change tests a different risk: a negative code beyond one byte, a code that belongs to a
  // snake and not to a board, and a gap in the border.
  BoardGrid odd = OpenField();
  odd[4][9] = CellCode{-300};
  odd[5][9] = CellCode::Tail;
  odd[0][12] = CellCode::Empty;
  WriteBytes(dir.File("in.set"),
             Records({Board(5, OpenField()), Board(-1, odd), Board(300, OpenField())}));
  // The expected order is by signed number, so the records 5, -1, 300 must come back as -1, 5,
  // 300.
  auto bytes = Records({Board(-1, odd), Board(5, OpenField()), Board(300, OpenField())});

  ToolRun exported = Wyrmset(dir, "export in.set -o boards.txt");
  ASSERT_EQ(exported.status, 0) << exported.err;
  ToolRun imported = Wyrmset(dir, "import boards.txt out.set");
  ASSERT_EQ(imported.status, 0) << imported.err;

  EXPECT_EQ(ReadBytes(dir.File("out.set")), bytes);
  // Board -1 earns a warning on standard error although the import succeeds with status 0, so a
  // caller can't take an empty error stream as the sign of success.
  EXPECT_NE(imported.err.find("warning: boards.txt:"), std::string::npos);
  // Exporting the result once more must change nothing. As out.set is already in number order,
  // equal texts also show that the first export had sorted the boards.
  ToolRun again = Wyrmset(dir, "export out.set -o again.txt");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadText(dir.File("again.txt")), ReadText(dir.File("boards.txt")));
  // Export to standard output writes the same text as to a file.
  EXPECT_EQ(Wyrmset(dir, "export in.set").out, ReadText(dir.File("boards.txt")));
}

// Add Board offers numbers up to 32767, so only a number the game can never give is a slip.
TEST(Wyrmset, WarnsOfTheNumbersTheGameNeverGivesAndOnlyOfThose) {
  TempDir dir;
  // Covers both ends of the range, 1 and 32767, the step from 255 to 256 where a number outgrows
  // one byte, and the two values just below the range. Each round overwrites b.txt and b.set.
  for (int number : {1, 255, 256, 32767, 0, -1}) {
    SCOPED_TRACE(number);
    WriteText(dir.File("b.txt"), OpenFieldText(number));
    ToolRun imported = Wyrmset(dir, "import b.txt b.set");
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The whole of standard error is compared, so a good number must give no message whatever. For
    // 0 the text starts "warning: b.txt:1: board 0", where the 1 is the line the board's title
    // stands on.
    EXPECT_EQ(imported.err, number >= 1 ? ""
                                        : "warning: b.txt:1: board " + std::to_string(number) +
                                              ": the game itself numbers boards 1..32767\n");
  }
}

// Joined text files keep the order of the arguments: 2 from a.txt, then 1 from b.txt, with no
// sorting by number. The comment line at the top of b.txt must not count as a board or a row.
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
  // The earlier place is in another file, so the message has to name that file as well as the
  // line. Both files are fine alone; the clash shows only once they are joined.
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
  // 1924 + 7 = 1931 bytes, which is one whole record and 7 bytes over, the figures in the expected
  // message.
  WriteBytes(dir.File("cut.set"), std::vector<std::uint8_t>(kBoardRecordSize + 7, 0));
  // These three bytes are a marker: two of the failing imports name old.set as their output, and
  // the bytes are read again after the loop.
  WriteBytes(dir.File("old.set"), {1, 2, 3});
  // One record more than a set of every number: sparse, it costs no disk.
  WriteBytes(dir.File("huge.set"), {});
  std::filesystem::resize_file(dir.File("huge.set"), kMaxBoardSetFileSize + kBoardRecordSize);

  // `message` need only occur somewhere in standard error, so the cases don't fix the text around
  // it.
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
      {"show huge.set", 1,
       "huge.set: the file is too large: 126091264 bytes, a set of 65,536 boards, is the most a "
       "set can hold"},
      {"import huge.set -o old.set", 1, "huge.set: the file is too large"},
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
    // A failed run must leave standard output empty, or a pipeline could take half a result for a
    // whole one.
    EXPECT_EQ(run.out, "") << c.args;
  }
  // Checked once, after every case has run in the same folder, so a write by an earlier case would
  // still be seen here.
  EXPECT_EQ(ReadBytes(dir.File("old.set")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(Wyrmset, ShowAndCheckJudgeEveryBoard) {
  TempDir dir;
  // One wall more than the open field, hence 121 against 120 in the table, and it stands on the
  // one cell that makes the board unplayable.
  BoardGrid blocked = OpenField();
  blocked[15][29] = CellCode::Wall;
  WriteBytes(dir.File("s.set"), Records({Board(7, OpenField()), Board(8, blocked)}));

  ToolRun show = Wyrmset(dir, "show s.set");
  // `show` only reports, so it ends with 0 even though board 8 can't be played. `check` on the
  // same file must end with 1.
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "s.set: 2 boards\n"
            " board  walls  verdict\n"
            "     7    120  playable\n"
            "     8    121  not playable: the cell above the entrance, (15, 29), is a wall\n");

  ToolRun check = Wyrmset(dir, "check s.set");
  EXPECT_EQ(check.status, 1);
  // Records are counted from 1 and are not board numbers: the second record holds board 8.
  EXPECT_NE(check.err.find("s.set: record 2, board 8: not playable"), std::string::npos);

  // `check` takes a text file as well as a set, and the summary uses the singular for one board.
  WriteText(dir.File("good.txt"), OpenFieldText(1));
  ToolRun good = Wyrmset(dir, "check good.txt");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "good.txt: 1 board, all playable\n");
}

// wyrmset sees a board as the editor's Save does: odd codes are passed over, and a risky
// board is playable, with its risk named and warned about.
TEST(Wyrmset, OddCodesArePlayableAndARiskyBoardIsWarnedAboutButPasses) {
  TempDir dir;
  BoardGrid odd = OpenField(), risky = OpenField();
  // This is the cell where a wall makes a board unplayable in the test above. Code 7 is not a
  // wall, so the count stays at 120 and the board stays playable.
  odd[15][29] = CellCode{7};
  odd[4][4] = CellCode{-5};
  // The cell above the entrance is (15, 29), so the 7 cells the snake needs run from 29 up to 23.
  // A wall at 26 lies among them but leaves the first cell free: risky, yet playable.
  risky[15][26] = CellCode::Wall;
  WriteBytes(dir.File("s.set"), Records({Board(1, odd), Board(2, risky)}));

  ToolRun show = Wyrmset(dir, "show s.set");
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "s.set: 2 boards\n"
            " board  walls  verdict\n"
            "     1    120  playable\n"
            "     2    121  playable, risky: the snake needs 7 free cells above the entrance\n");
  ToolRun check = Wyrmset(dir, "check s.set");
  // A risk alone must not fail the check; it goes to standard error as a warning and the status
  // stays 0.
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.err.find("warning: s.set: record 2, board 2: risky: the snake needs 7"),
            std::string::npos)
      << check.err;
  // Board 1 must not be mentioned at all, so an odd code gives neither an error nor a warning.
  EXPECT_EQ(check.err.find("record 1"), std::string::npos) << check.err;
}

// What a file in the test folder is: its bytes, or what else it is.
std::string StateOf(const std::string& path) {
  // `lstat` looks at the name itself. A symbolic link therefore counts as "something else" and is
  // not read as the file it points to.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "missing";
  // Kinds are sorted out before anything is opened, because opening a FIFO to read it would block
  // until some program writes to it.
  if (S_ISFIFO(info.st_mode)) return "a FIFO";
  if (S_ISCHR(info.st_mode)) return "a device";
  if (!S_ISREG(info.st_mode)) return "something else";
  // The prefix keeps a file whose text is "missing" apart from a file that isn't there. Expected
  // states in the case table have to carry it too.
  return "bytes: " + ReadText(path);
}

// Takes a snapshot of the folder, keyed by bare file name and without going into subfolders. The
// map sorts the names, so two snapshots compare equal whatever order the directory lists them in,
// and a leftover temporary file shows up as an extra key.
std::map<std::string, std::string> Folder(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    files[e.path().filename().string()] = StateOf(e.path().string());
  return files;
}

// Built from a pair of iterators, so zero bytes in a record are kept and don't end the string.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Every command either does the sound thing or fails with a reason and leaves every file as
// it was; nothing it is handed is ever destroyed, and no failure passes for a success.
TEST(Wyrmset, NeverDestroysAFileNorCallsAFailureASuccess) {
  // One extra wall tells this board 2 from the plain one, so the tests can see which of two
  // records with the same number was kept.
  const BoardGrid walled = [] {
    BoardGrid g = OpenField();
    g[9][9] = CellCode::Wall;
    return g;
  }();
  // The files every case starts with.
  const auto twoBoards = Records({Board(1, OpenField()), Board(2, OpenField())});
  const auto oneBoard = Records({Board(1, OpenField())});
  std::string crOnly = OpenFieldText(1);
  for (char& c : crOnly)
    if (c == '\n') c = '\r';
  std::string trailing = OpenFieldText(1);
  trailing.replace(0, 7, "board 1 extra");
  // twice.set holds the numbers 2, 1, 2, the last one walled. Keeping the first of each and
  // sorting gives exactly the boards of `twoBoards`, which is what its export and import cases
  // expect.
  const std::map<std::string, std::string> start = {
      {"a.set", AsText(twoBoards)},
      {"keep.set", AsText(oneBoard)},
      {"b.txt", OpenFieldText(1)},
      {"twice.set",
       AsText(Records({Board(2, OpenField()), Board(1, OpenField()), Board(2, walled)}))},
      {"none.set", ""},
      {"empty.txt", ""},
      {"mac.txt", crOnly},
      {"notes.txt", "; boards to come\n\n"},
      {"extra.txt", trailing},
  };
  const std::string header =
      "; WyrmPath boards: '#' wall, '.' empty. Turn them back into a set with\n"
      "; wyrmset import TEXT OUT.set\n";
  // In an exported text an empty line comes before each board, the first one included.
  const std::string twoAsText = header + "\n" + OpenFieldText(1) + "\n" + OpenFieldText(2);

  struct Case {
    const char* name;
    std::function<bool(const TempDir&)> setUp;  // more than the starting files; false: cannot
    std::string args;
    std::string stdoutTo;  // empty: kept and compared with `out`
    int status;
    std::string firstError;                      // the first line of standard error
    std::map<std::string, std::string> changed;  // the files that differ from before
    std::string out = "";                        // what standard output gets, when it is kept
  };
  const auto none = [](const TempDir&) { return true; };
  // Gives back a `setUp` step that makes a FIFO or a character device. Device 1, 3 is the null
  // device on Linux. Making a device node needs privileges an ordinary user lacks; the step then
  // returns false and the case is skipped. The inner lambda copies the name and type because it
  // runs long after this call has returned.
  const auto node = [](const std::string& name, mode_t type) {
    return [name, type](const TempDir& d) {
      int made = type == S_IFIFO ? ::mkfifo(d.File(name).c_str(), 0644)
                                 : ::mknod(d.File(name).c_str(), type | 0666, ::makedev(1, 3));
      return made == 0;
    };
  };
  const std::string useStdout = " (-o - writes to standard output)";
  // An empty `changed` says that no file may differ after the run. In the /dev/stdout case the
  // shell itself creates out.txt, so an empty out.txt is the one change allowed. /dev/full is a
  // Linux device that refuses each write with "No space left on device", so those cases show that
  // a failed write to standard output ends in status 1.
  const Case cases[] = {
      {"a device as the output",
       node("mynull", S_IFCHR),
       "export a.set -o mynull",
       "",
       1,
       "mynull: it is a device, not a regular file, so it is left alone" + useStdout,
       {}},
      {"a FIFO as the output",
       node("pipe.set", S_IFIFO),
       "import b.txt -o pipe.set",
       "",
       1,
       "pipe.set: it is a pipe, not a regular file, so it is left alone" + useStdout,
       {}},
      {"standard output by its link, when it is a file",
       none,
       "export a.set -o /dev/stdout",
       "out.txt",
       1,
       "/dev/stdout: it is a file that a running program holds open, so it is left alone" +
           useStdout,
       {{"out.txt", "bytes: "}}},
      {"a write-protected output",
       [](const TempDir& d) {
         // The file is written first and loses its write permission afterwards; the other way
         // round an ordinary user could not fill it.
         WriteBytes(d.File("ro.set"), {7});
         return ::chmod(d.File("ro.set").c_str(), 0444) == 0;
       },
       "import b.txt -o ro.set",
       "",
       1,
       "ro.set: the file is write-protected",
       {}},
      {"the output is the input",
       none,
       "export a.set -o a.set --force",
       "",
       2,
       "wyrmset: the output a.set is also an input; write to another file",
       {}},
      {"the output is the input by a hard link",
       [](const TempDir& d) {
         // A hard link gives the same file a second name, so comparing the two names as text would
         // not find that output and input are one.
         return ::link(d.File("a.set").c_str(), d.File("same.set").c_str()) == 0;
       },
       "import b.txt a.set -o same.set",
       "",
       2,
       "wyrmset: the output same.set is the input a.set under another name; write to another "
       "file",
       {}},
      {"import to a name not ending in .set",
       none,
       "import b.txt -o b.bin",
       "",
       2,
       "wyrmset: import writes a set file, but b.bin does not end in .set (--force writes it all "
       "the same)",
       {}},
      {"import to such a name with --force",
       none,
       "import b.txt -o b.bin --force",
       "",
       0,
       "",
       {{"b.bin", "bytes: " + AsText(oneBoard)}}},
      {"export to a name ending in .set",
       none,
       "export a.set -o keep.SET",
       "",
       2,
       "wyrmset: export writes text, but keep.SET ends in .set like a set file (--force writes it "
       "all the same)",
       {}},
      {"export over a set with --force",
       none,
       "export a.set -o keep.set --force",
       "",
       0,
       "",
       {{"keep.set", "bytes: " + twoAsText}}},
      {"a text with CR line ends",
       none,
       "import mac.txt -o keep.set",
       "",
       1,
       "mac.txt: no board found (its lines end in CR alone, as on old Macs; use LF or CR LF line "
       "ends)",
       {}},
      {"an empty text",
       none,
       "import empty.txt keep.set",
       "",
       1,
       "empty.txt: no board found (the file is empty)",
       {}},
      {"a text of comments only", none, "check notes.txt", "", 1, "notes.txt: no board found", {}},
      {"a set with no boards",
       none,
       "check none.set",
       "",
       1,
       "none.set: the set has no boards; the game cannot play it",
       {}},
      {"an import of no boards",
       none,
       "import none.set -o keep.set",
       "",
       1,
       "warning: none.set: the set has no boards; the game cannot play it",
       {}},
      {"a repeated number, exported",
       none,
       "export twice.set -o twice.txt",
       "",
       0,
       "warning: twice.set: record 3, board 2: the number is given twice (first at record 1); "
       "the game keeps only the first",
       {{"twice.txt", "bytes: " + twoAsText}}},
      {"a repeated number, imported",
       none,
       "import twice.set -o fixed.set",
       "",
       0,
       "warning: twice.set: record 3, board 2: the number is given twice (first at record 1); "
       "the game keeps only the first",
       {{"fixed.set", "bytes: " + AsText(twoBoards)}}},
      {"a repeated number, checked",
       none,
       "check twice.set",
       "",
       1,
       "twice.set: record 3, board 2: the number is given twice (first at record 1); the game "
       "keeps only the first",
       {}},
      {"a set to standard output", none, "import b.txt -o -", "", 0, "", {}, AsText(oneBoard)},
      {"show to a full disk",
       none,
       "show a.set",
       "/dev/full",
       1,
       "wyrmset: cannot write to standard output (No space left on device)",
       {}},
      {"check to a full disk",
       none,
       "check a.set",
       "/dev/full",
       1,
       "wyrmset: cannot write to standard output (No space left on device)",
       {}},
      {"export to a full disk",
       none,
       "export a.set -o -",
       "/dev/full",
       1,
       "wyrmset: cannot write to standard output (No space left on device)",
       {}},
      {"words after the board number",
       none,
       "import extra.txt -o keep.set",
       "",
       1,
       "extra.txt:1: board 1: unexpected \"extra\" after the board number (a title goes after "
       "';')",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const auto& [name, text] : start) WriteText(dir.File(name), text);
    if (!c.setUp(dir)) {
      std::printf("skipped \"%s\": cannot set it up here\n", c.name);
      continue;
    }
    // Taken after `setUp`, so a file or node it added counts as there before the run and must also
    // survive.
    std::map<std::string, std::string> expected = Folder(dir);
    // Overlays the expected changes: a name already there gets its new state, and a new name is
    // added.
    for (const auto& [name, state] : c.changed) expected[name] = state;

    ToolRun run = Wyrmset(dir, c.args, c.stdoutTo);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Without a newline `find` gives npos and `substr` keeps the whole text, so an empty error
    // stream compares equal to an empty `firstError`.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError);
    // Comparing whole folders catches a damaged input, an output that should not exist and a
    // forgotten temporary file in one step.
    EXPECT_EQ(Folder(dir), expected);
    if (c.stdoutTo.empty()) {
      EXPECT_EQ(run.out, c.out);
    }
  }
}

TEST(Wyrmset, ImportWaitsForTheLockAGameHoldsAndLeavesTheSetAloneWhenItCannotHaveIt) {
  TempDir dir;
  WriteText(dir.File("boards.txt"), OpenFieldText(1));
  WriteSetFile(dir.File("standard.set"), Numbered({1, 2}));
  const std::vector<std::uint8_t> before = ReadBytes(dir.File("standard.set"));
  {
    // The test process plays the part of the game and the tool runs as another process, so the two
    // really compete for the lock. A wait of zero means it is either taken at once or not held. It
    // is given up at the end of this block, which lets the later import through.
    FileLock game = FolderLock::Take(dir.File("standard.set"), std::chrono::milliseconds(0));
    // Without the lock in hand the checks below would prove nothing, so the test stops here.
    ASSERT_TRUE(game.held());
    ToolRun held = Wyrmset(dir, "import boards.txt -o standard.set");
    EXPECT_NE(held.status, 0);
    EXPECT_NE(held.err.find("standard.set: another program"), std::string::npos) << held.err;
    EXPECT_EQ(ReadBytes(dir.File("standard.set")), before);
  }
  ToolRun free = Wyrmset(dir, "import boards.txt -o standard.set");
  EXPECT_EQ(free.status, 0) << free.err;
  // One record is left where there had been boards 1 and 2: an import replaces the set and doesn't
  // add to it.
  EXPECT_EQ(ReadBytes(dir.File("standard.set")).size(), kBoardRecordSize);
}

// Under `ulimit -f` the import died by SIGXFSZ and left its temporary file beside the set.
TEST(Wyrmset, AFileSizeLimitIsReportedAsAFullDiskAndTheOldSetStays) {
  // `capture` is a second folder so that the error file doesn't appear in the listing of `dir`
  // checked at the end.
  TempDir dir, capture;
  WriteText(dir.File("boards.txt"), OpenFieldText(1) + OpenFieldText(2));
  WriteSetFile(dir.File("standard.set"), Numbered({1}));
  const std::vector<std::uint8_t> before = ReadBytes(dir.File("standard.set"));
  // One block: room for the message, not for the set.
  const std::string cmd = "cd '" + dir.path() +
                          "' && ulimit -Sf 1 && '" WYRMSET_PATH
                          "' import boards.txt -o standard.set 2>'" +
                          capture.File("stderr") + "'";
  // The limit is set inside the shell and so binds only the shell and the tool, not this test
  // process. The two boards need 2 * 1924 = 3848 bytes, more than one block whether the shell
  // counts in 512 or 1024 bytes.
  int raw = std::system(cmd.c_str());
  // Death by SIGXFSZ would show here if the shell had been replaced by the tool. A shell that
  // stayed would report 128 plus the signal number, which fails the next check.
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(ReadText(capture.File("stderr")), "standard.set: the disk is full\n");
  EXPECT_EQ(ReadBytes(dir.File("standard.set")), before);
  // Just the two files from before may remain, so the temporary file must be gone as well.
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"boards.txt", "standard.set"}));
}

// The forms of the C library's option parser, with the tool's own words for a mistake: every
// way of giving the output writes the same file, "--" makes a name that starts with '-' a
// file, and --help or --version wins wherever it stands.
TEST(Wyrmset, TakesTheUsualOptionFormsAndNamesAMistakeInItsOwnWords) {
  struct Case {
    const char* args;
    int status;
    const char* written;  // the file that now holds the boards as text, if any
    std::string out;      // how standard output begins
    std::string err;      // the first line of standard error
  };
  const std::string usage = "Usage: wyrmset ";
  const std::string version = "wyrmset " + std::string(about::kVersion) + "\n";
  // "--out" works as an unambiguous start of "--output". After "--" even "--help" is a file name,
  // and as no such file exists the status is 1, not 2. A mistake before --help doesn't matter, and
  // of --version and --help the one given first is answered.
  const Case cases[] = {
      {"export a.set --output=o.txt", 0, "o.txt", "", ""},
      {"export a.set --output o.txt", 0, "o.txt", "", ""},
      {"export a.set -oo.txt", 0, "o.txt", "", ""},
      {"export a.set --out=o.txt", 0, "o.txt", "", ""},
      {"-o o.txt export a.set", 0, "o.txt", "", ""},
      {"export -o o.txt -- -a.set", 0, "o.txt", "", ""},
      {"export a.set -o-", 0, nullptr, "; WyrmPath boards", ""},
      {"show -- -a.set", 0, nullptr, "-a.set: 1 board\n", ""},
      {"show -- --help", 1, nullptr, "", "--help: there is no such file"},
      {"show -a.set", 2, nullptr, "", "wyrmset: unknown option -a"},
      {"show a.set --bogus=1", 2, nullptr, "", "wyrmset: unknown option --bogus=1"},
      {"export a.set -o", 2, nullptr, "", "wyrmset: -o needs a file name"},
      {"export a.set --output", 2, nullptr, "", "wyrmset: --output needs a file name"},
      {"import b.txt -o x.set --force=yes", 2, nullptr, "", "wyrmset: --force takes no value"},
      {"show -o o.txt a.set", 2, nullptr, "", "wyrmset: show writes no file"},
      {"show a.set --bogus --help", 0, nullptr, usage, ""},
      {"check a.set -h", 0, nullptr, usage, ""},
      {"show a.set --version --help", 0, nullptr, version, ""},
  };
  const auto set = Records({Board(1, OpenField())});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    WriteBytes(dir.File("a.set"), set);
    // The same boards under a name that starts with '-', so one expected text serves for both
    // files.
    WriteBytes(dir.File("-a.set"), set);
    WriteText(dir.File("b.txt"), OpenFieldText(1));
    ToolRun run = Wyrmset(dir, c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Only as many characters are compared as the case gives, so an empty `out` makes no demand on
    // standard output.
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err);
    std::vector<std::string> files{"-a.set", "a.set", "b.txt"};
    if (c.written) {
      files.emplace_back(c.written);
      // The wanted text comes from a plain export to standard output, so each spelling of the
      // output option is held to the same bytes.
      EXPECT_EQ(ReadText(dir.File(c.written)), Wyrmset(dir, "export a.set").out);
    }
    std::sort(files.begin(), files.end());
    // Failed runs are held to the three starting files, so a refused command may not leave an
    // output behind. The expected names are sorted first to match the listing.
    EXPECT_EQ(FolderEntries(dir.path()), files);
  }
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
  // The spaces around the option match its own entry in the list of options, not a mention inside
  // a sentence.
  EXPECT_NE(help.out.find("  -o -  "), std::string::npos);
  EXPECT_NE(help.out.find("  --force  "), std::string::npos);
}

}  // namespace
}  // namespace wyrm::test

namespace wyrm::test {
namespace {

// A game played in the window, steering clear of walls now and then turning, and stopped or
// lost; its record as the game kept it. A game played to be lost stops steering halfway and
// runs into walls until no life is left.
GameRecord PlayedGame(GameHarness& h, bool toBeLost = false) {
  GameWindow& g = *h.game;
  h.dialogs.inputAnswers = {std::nullopt};
  h.dialogs.answers = {Answer::No};
  g.NewGame();
  // The tick limits end the loop even if the game doesn't: 3000 ticks for a game to be stopped,
  // 20000 for one to be lost, which needs time to use up its lives.
  for (int tick = 0; tick < (toBeLost ? 20000 : 3000) && g.game().round.InGame; ++tick) {
    const PlayField& field = g.game().field;
    // There is nothing to steer while the field has no head. A game to be lost is steered up to
    // and including tick 1500 and then runs straight on.
    if (field.Head != nullptr && !(toBeLost && tick > 1500)) {
      // Looks one step ahead in the present direction. The grid test comes first, so `CodeAt`
      // isn't asked about a cell outside the grid. Apart from blocked cells, a turn is made at
      // ticks 0, 97, 194 and so on, which puts turns into the record even on an open field.
      Point to = StepFrom(field.Head->X, field.Head->Y, field.Direction);
      if (!InGrid(to.x, to.y) || !CanEnter(field.CodeAt(to.x, to.y)) || tick % 97 == 0)
        g.OnKeyDown(Key::Left, false);
    }
    // The key goes in before the tick, so the turn is known to the game before it moves on.
    h.Tick();
  }
  // A game still running at the limit is stopped by command, so its record has an end; this is the
  // outcome printed as "stopped".
  if (g.game().round.InGame) g.OnCommand(CommandId::StopGame);
  return g.game().record();
}

void WriteReplay(const std::string& path, const GameRecord& record) {
  std::vector<std::uint8_t> bytes = EncodeReplay(record);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// One row of the replay table. `edit` changes the record after the game and before it is written,
// so the file stays well formed and only its content is wrong.
struct ReplayCase {
  const char* name;
  std::function<void(GameRecord&)> edit;  // the record as written, edited by hand
  std::string set;                        // the SET argument, if any
  int status;
  const char* says;  // in the error, where the run fails
};

class WyrmsetReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(WyrmsetReplay, PrintsTheOutcomeOrWhereTheReplayLeftItsRecord) {
  const ReplayCase& c = GetParam();
  GameHarness h;
  GameRecord record = PlayedGame(h);
  // Copied before `edit` runs, so the expected line comes from the game as it was played.
  const Round played = h.game->game().round;
  // A score of 0 could also come from a replay that did nothing, so the game must have scored.
  ASSERT_GT(played.Score, 0);
  c.edit(record);
  WriteReplay(h.File("game.wyrmreplay"), record);
  BoardGrid walled = OpenField();
  walled[3][3] = CellCode::Wall;
  // Only board 1 differs from an open field, by one wall, so the refusal must come from comparing
  // the board's cells and not its number.
  WriteSetFile(h.File("other.set"),
               {Board(1, walled), Board(2, OpenField()), Board(3, OpenField())});

  // An empty `set` leaves just a trailing space, which the shell drops, so the tool then has to
  // find the set by the name in the replay.
  ToolRun run = Wyrmset(h.home, "replay game.wyrmreplay " + c.set);
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.status == 0) {
    // A game is lost when its lives fall below zero; with 0 left the last life is still being
    // played.
    const bool lost = played.Lives < 0;
    EXPECT_EQ(run.out, "score " + std::to_string(played.Score) + ", board " +
                           std::to_string(record.outcome.board) + ", level " +
                           std::to_string(played.Level) + ", " + std::to_string(played.GameTime) +
                           " s, " + (lost ? "lost" : "stopped") + "\n");
  } else {
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// The file the game itself wrote as the game ended, replayed by the built tool from the play
// folder: it prints what the game's panel showed at its end.
TEST(Wyrmset, ReplayOfTheLastGameFilePrintsTheOutcomeTheGameReached) {
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "lost" : "stopped");
    GameHarness h;
    // The returned record is ignored on purpose: what gets replayed is the file the game wrote by
    // itself.
    PlayedGame(h, lose);
    const Game& game = h.game->game();
    // Makes sure the played game really ended the way this round is meant to test.
    ASSERT_EQ(game.round.Lives < 0, lose);
    ASSERT_GT(game.round.Score, 0);
    // Must stop the test when null, because the expected text below reads the board's number
    // through this pointer.
    ASSERT_NE(game.loaded.CurrentBoard, nullptr);

    ToolRun run = Wyrmset(h.home, "replay last.wyrmreplay");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "score " + std::to_string(game.round.Score) + ", board " +
                           std::to_string(game.loaded.CurrentBoard->Number) + ", level " +
                           std::to_string(game.round.Level) + ", " +
                           std::to_string(game.round.GameTime) + " s, " +
                           (lose ? "lost" : "stopped") + "\n");
  }
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `ReplayCase`. Without it a failure would print the case as raw bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) {
  *os << c.name;
}

// The last lambda turns each case name into part of the test name, so names must be unique and
// made of letters and digits. "ScoreEdited" adds 10 to the stored outcome, which playing the
// events again can't reach, so the replay parts from its record.
INSTANTIATE_TEST_SUITE_P(
    Replays, WyrmsetReplay,
    ::testing::Values(ReplayCase{"AsPlayed", [](GameRecord&) {}, "", 0, ""},
                      ReplayCase{"AgainstTheSetGiven", [](GameRecord&) {}, "standard.set", 0, ""},
                      ReplayCase{"ScoreEdited", [](GameRecord& r) { r.outcome.score += 10; }, "", 1,
                                 "leaves its record at tick"},
                      ReplayCase{"ATurnTakenOut",
                                 [](GameRecord& r) {
                                   for (auto e = r.events.begin(); e != r.events.end(); ++e)
                                     if (e->kind == GameRecord::Event::Kind::TurnLeft) {
                                       // Erasing makes the iterator invalid, so the loop must be
                                       // left at once; only the first left turn is taken out.
                                       r.events.erase(e);
                                       return;
                                     }
                                 },
                                 "", 1, "leaves its record at tick"},
                      ReplayCase{"OtherBoards", [](GameRecord&) {}, "other.set", 1,
                                 "board 1 of other.set is not the one the game was played on"},
                      ReplayCase{"Damaged", [](GameRecord& r) { r.setName = "a/b"; }, "", 1,
                                 "names its board set by a path"},
                      ReplayCase{"ItsSetNotHere", [](GameRecord& r) { r.setName = "gone"; }, "", 1,
                                 "game.wyrmreplay: The replay was played on the set gone, "
                                 "which is not in "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wyrm::test
