// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "boards/BoardSetFile.h"
#include "tests/support/GameScene.h"

namespace wyrm::test {

// Gives a test its own folder, puts board sets and score tables there as real files, and runs a
// whole game in it on fake windows, dialogs and clock. Both harness constructors build the game
// window on those doubles and attach it to the host before Start, since Start sets the game up and
// then shows it through that host. From there time passes only as the test asks, through Tick and
// TickUntil.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wyrmpath-test-XXXXXX").string();
  // mkdtemp replaces the six X's in the string itself, so the pattern is the folder's real name
  // afterwards. A failure marks the test failed but does not stop it.
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken rights away from the folder, which would keep its entries from being
  // removed. Errors are dropped, because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

BoardGrid OpenField() {
  BoardGrid grid{};
  InitBoardGrid(grid);
  return grid;
}

std::vector<Board> Numbered(const std::vector<std::int16_t>& numbers) {
  std::vector<Board> boards;
  for (std::int16_t n : numbers) boards.emplace_back(n, OpenField());
  return boards;
}

void WriteSetFile(const std::string& path, const std::vector<Board>& boards) {
  // Record i starts at i * kBoardRecordSize, so the third board follows two full records. No
  // boards give an empty file.
  std::vector<std::uint8_t> bytes(boards.size() * kBoardRecordSize);
  for (std::size_t i = 0; i < boards.size(); ++i)
    EncodeBoard(boards[i], std::span<std::uint8_t, kBoardRecordSize>(
                               bytes.data() + i * kBoardRecordSize, kBoardRecordSize));
  WriteBytes(path, bytes);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  // The directory iterator promises no order, so tests could not compare the list without this.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void GiveScoreTable(GameWindow& game, const ScoreTable& table) {
  const std::string path = game.scores().Path();
  auto bytes = EncodeScoreTable(table);
  WriteBytes(path, {bytes.begin(), bytes.end()});
  SceneScores(game).Load(path);
}

std::vector<Board> GameHarness::DefaultBoards() {
  return {Board(1, OpenField()), Board(2, OpenField()), Board(3, OpenField())};
}

GameHarness::GameHarness(const std::vector<Board>& boards, bool start, FileOps* fileOps)
    : folder(home.path()), files(folder, fileOps ? *fileOps : SystemFileOps()) {
  // The set has to be on disk before Start sets the game up. An empty list writes no file at all,
  // not an empty one.
  if (!boards.empty()) WriteSetFile(home.File("standard.set"), boards);
  clock.advance = true;
  game = std::make_unique<GameWindow>(Platform{host, dialogs, files, clock});
  host.Attach(*game);
  if (start) Start();
}

GameHarness::GameHarness(const SharedFolder& shared, bool start)
    : folder(shared.path), files(folder) {
  clock.advance = true;
  game = std::make_unique<GameWindow>(Platform{host, dialogs, files, clock});
  host.Attach(*game);
  if (start) Start();
}

const EditedBoard& EditorBoard(const GameWindow& game) {
  // Static, so that the reference returned with no editor open stays valid: ADD_FAILURE records
  // the failure and the test runs on.
  static const EditedBoard none{};
  const BoardEditorWindow* editor = game.sets().Editor();
  if (editor == nullptr) ADD_FAILURE() << "no editor is open";
  return editor ? editor->Edited() : none;
}

GameHarness::~GameHarness() {
  // Owned windows hold references to the game; let them go first.
  dialogs.whileModal = nullptr;
}

void GameHarness::Start() {
  game->OnSetUp();
  host.Show();
}

void GameHarness::Tick(int count) {
  for (int i = 0; i < count; ++i) host.Tick();
}

bool GameHarness::TickUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Tick();
  }
  // One more look after the last tick: with a limit of 3, `done` is asked up to four times, and
  // with 0 once, without a tick.
  return done();
}

}  // namespace wyrm::test
