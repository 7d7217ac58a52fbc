// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "ui/ReplayBoards.h"

// Which boards a replay plays against: the loaded set when it holds every board as recorded,
// else the set the replay names in the play folder, else the replay is refused, naming the
// board, before anything plays.
namespace wyrm::test {
namespace {

BoardGrid Walled(int row) {
  BoardGrid grid = OpenField();
  for (int x = 3; x < 20; ++x) grid[x][row] = CellCode::Wall;
  return grid;
}

BoardSet SetOf(const std::vector<Board>& boards) {
  BoardSet set;
  for (const Board& board : boards) set.AddBoardToSet(std::make_unique<Board>(board));
  return set;
}

TEST(ReplayBoards, TheLoadedSetWhenItMatchesElseTheNamedSetInTheFolderElseARefusalNamingTheBoard) {
  // The game was played on boards 2 and 7 of "race".
  const std::vector<Board> played = {Board(2, Walled(5)), Board(7, Walled(9))};
  GameRecord record;
  record.setName = "race";
  for (const Board& board : played)
    record.boards.push_back({board.Number, BoardDigest(board.Grid)});

  struct Case {
    const char* name;
    std::optional<std::vector<Board>> loaded;       // none: no set loaded
    std::optional<std::vector<Board>> inTheFolder;  // race.set; none: no such file
    std::string setName = "race";
    bool playsLoaded = false;
    std::string problem = {};  // empty: plays, on the named set unless playsLoaded
  };
  const Case cases[] = {
      {"the loaded set holds them", played, std::nullopt, "race", true},
      {"the loaded set holds them among others",
       std::vector<Board>{Board(1, OpenField()), played[0], Board(5, OpenField()), played[1]},
       std::nullopt, "race", true},
      {"the loaded set lacks one, the named set has them", std::vector<Board>{played[0]}, played},
      {"a board of the loaded set differs, the named set has them",
       std::vector<Board>{played[0], Board(7, Walled(10))}, played},
      {"no set loaded, the named set has them", std::nullopt, played},
      {"the named set lacks a board", std::vector<Board>{played[0]},
       std::vector<Board>{played[0], Board(8, Walled(9))}, "race", false,
       "The set @/race.set has no board 7, which the replay played."},
      {"a board of the named set differs", std::vector<Board>{played[0]},
       std::vector<Board>{played[0], Board(7, Walled(11))}, "race", false,
       "Board 7 of the set @/race.set is not the one the replay played."},
      {"the named set is not in the folder", std::vector<Board>{played[0]}, std::nullopt, "race",
       false, "The replay was played on the set race, which is not in @."},
      {"a name that is a path", std::vector<Board>{played[0]}, played, "../race", false,
       "The replay names its set as ../race, which is not a set's name."},
      {"a name that is a folder's", std::vector<Board>{played[0]}, played, "..", false,
       "The replay names its set as .., which is not a set's name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The play folder, and one folder up a set of that name, which a path would reach.
    const std::string folder = dir.File("play");
    std::filesystem::create_directory(folder);
    TestFileStore files(folder);
    if (c.inTheFolder) WriteSetFile(folder + "/race.set", *c.inTheFolder);
    WriteSetFile(dir.File("race.set"), played);
    GameRecord named = record;
    named.setName = c.setName;
    std::optional<BoardSet> loaded;
    if (c.loaded) loaded = SetOf(*c.loaded);

    ReplayBoards chosen = ChooseReplayBoards(named, loaded ? &*loaded : nullptr, files, folder);
    std::string problem = c.problem;
    if (std::size_t at = problem.find('@'); at != std::string::npos) problem.replace(at, 1, folder);
    EXPECT_EQ(chosen.problem, problem);
    EXPECT_EQ(chosen.named.has_value(), problem.empty() && !c.playsLoaded);
    if (chosen.named) {
      EXPECT_EQ(chosen.path, folder + "/race.set");
      EXPECT_FALSE(MissingBoard(named, *chosen.named));
    }
  }
}

}  // namespace
}  // namespace wyrm::test
