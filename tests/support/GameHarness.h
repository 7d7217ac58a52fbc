// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "posix/PosixFileStore.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/GameScene.h"
#include "ui/GameWindow.h"

namespace wyrm::test {

// A fresh, empty folder that is removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Real files, with the "current directory" of the test's own folder.
class TestFileStore : public PosixFileStore {
 public:
  explicit TestFileStore(std::string home, FileOps& ops = SystemFileOps())
      : PosixFileStore(ops), home_(std::move(home)) {}
  std::string CurrentDirectory() override { return home_; }

 private:
  std::string home_;
};

// Helpers for building boards and set files in tests.
BoardGrid OpenField();  // InitBoardGrid
// Open fields with these numbers, in this order.
std::vector<Board> Numbered(const std::vector<std::int16_t>& numbers);
void WriteSetFile(const std::string& path, const std::vector<Board>& boards);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The board in the game's open editor; a test that asks with no editor open fails.
const EditedBoard& EditorBoard(const GameWindow& game);

// Gives the game `table` as it gets one: written to the score book's file and read from there
// (the panel's top score follows). The book has a file once the game has started, or after
// scores.Load.
void GiveScoreTable(GameWindow& game, const ScoreTable& table);

// The whole game on the test double: a game window in its own folder, started like the
// program starts it, with ticks delivered by hand.
class GameHarness {
 public:
  // Writes "standard.set" with `boards` into the folder (none when empty) before starting.
  // `fileOps`, when given, makes the file store's system calls (tests inject faults there).
  explicit GameHarness(const std::vector<Board>& boards = DefaultBoards(), bool start = true,
                       FileOps* fileOps = nullptr);
  // A second game in the folder of another, as when the player starts the game twice; it
  // writes no set of its own.
  struct SharedFolder {
    explicit SharedFolder(std::string folder) : path(std::move(folder)) {}
    std::string path;
  };
  GameHarness(const SharedFolder& shared, bool start);
  ~GameHarness();

  static std::vector<Board> DefaultBoards();  // open fields numbered 1, 2 and 3

  // Set-up, then the window shown at 640 x 480 (full screen where the game asked) and painted.
  void Start();
  // Delivers `count` ticks of timer 1, each only while the timer runs.
  void Tick(int count = 1);
  // Ticks until `done` holds (checked before each tick) or `limit` ticks have passed.
  bool TickUntil(const std::function<bool()>& done, int limit = 100000);
  // The window closes as the desktop closes it.
  void Close() { host.CloseWindow(); }

  std::string File(const std::string& name) const { return folder + "/" + name; }

  TempDir home;
  std::string folder;  // where the game plays: its own `home`, or the folder it shares
  FakeWindowHost host;
  FakeDialogs dialogs;
  FakeClock clock;
  TestFileStore files;
  std::unique_ptr<GameWindow> game;
};

}  // namespace wyrm::test
