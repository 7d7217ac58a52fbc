// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "boards/Board.h"
#include "ui/GameWindow.h"

namespace wyrm::test {

// The game-state invariants that hold between any two operations, for checking after every
// tick of a scripted or random game: the snake's ring and its owners agree and its cells are
// marked, the apple list matches its count and its cells, the counters stay in range, and a
// game plays a board of the set.
::testing::AssertionResult GameInvariantsHold(const GameWindow& game);

// Stricter, for a board that began as plain Empty and Wall (`original`, the board's grid
// before the game): every cell still holds what it held, or a piece of the game that accounts
// for the change (a segment, an apple node, the open exit). Catches marks left behind and
// walls lost.
::testing::AssertionResult BoardHoldsOnlyItsPieces(const GameWindow& game,
                                                   const BoardGrid& original);

// What a player has confirmed over a long game, kept beside the game by the random player:
// the boards saved and deleted in each set, the sets created, the games saved, the names
// entered and the score resets. Check() compares the game's sets in memory and on disk with
// it after every action; that is what catches a drawing stored into a set it was not drawn
// for, a board held for the next set, or a board the game changed by itself.
//
// A set the record has not met yet is taken from its file the first time the game has it
// loaded; from then on only the player's confirmations change it.
class ConfirmedRecord {
 public:
  explicit ConfirmedRecord(std::string home) : home_(std::move(home)) {}

  // Every confirmed change is written at once, so the loaded set's file is held to the record
  // after every action too; off, it is compared only once the game lets the set go.
  bool loadedSetFileFollows = true;

  // An editor appeared, on the set at this path (a new one when `creating`).
  void EditorOpened(const std::string& setPath, bool creating);
  // The editor went away: by its Save when `saved`, with the drawing it held.
  void EditorClosed(bool saved, std::int16_t number, const BoardGrid& grid);
  bool EditorOpen() const { return editor_.has_value(); }
  void BoardDeleted(const std::string& setPath, std::int16_t number);
  void GameSaved(const std::string& name, const std::string& setPath);
  // A name typed for a top score of `score`.
  void NameEntered(const std::string& name, std::int32_t score);
  void ScoresReset();
  // The player let the unsaved changes of this set go when it could not be written.
  void ChangesLost(const std::string& setPath);
  // Another program changed the set's file: board `number` became `grid`, or went when there
  // is none. Until its next write the game may go on showing its set as it was (`shown`).
  void SetChangedOutside(const std::string& setPath, std::int16_t number,
                         const std::optional<BoardGrid>& grid, const BoardSet& shown);
  // Another program entered a score under this name, above any the player makes.
  void ScoreEnteredOutside(const std::string& name);

  // The game's state against the record; a set met for the first time is learnt here. The
  // files are read only when `withFiles` (ticks write none).
  ::testing::AssertionResult Check(const GameWindow& game, bool withFiles = true);
  // Every set's file against the record, the loaded one's too (after the exit has written it).
  ::testing::AssertionResult CheckAllFiles() const;

  std::map<std::string, long> tally;  // confirmations by kind

 private:
  using Boards = std::map<std::int16_t, BoardGrid>;
  struct Editor {
    std::string setPath;
    bool creating = false;
  };
  ::testing::AssertionResult CheckFile(const std::string& path) const;
  ::testing::AssertionResult CheckOutsideScores() const;

  std::string home_;
  std::map<std::string, Boards> sets_;  // by path
  std::optional<Editor> editor_;
  std::map<std::string, std::string> savedGames_;  // game name -> the set's path
  std::optional<std::string> nameToFind_;
  std::int32_t scoreToFind_ = 0;
  bool scoresJustReset_ = false;
  std::map<std::string, Boards> lagging_;  // a set as the game showed it before an outside write
  std::vector<std::string> outsideNames_;  // entered from outside since the latest Reset
};

}  // namespace wyrm::test
