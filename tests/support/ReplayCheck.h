// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameRecord.h"
#include "ui/GameWindow.h"

namespace wyrm::test {

// Plays every game a window ends again from its record, the way a replay file carries it (its
// bytes written to the play folder, read back), headless on a fresh Game holding the set as the
// game began on it: it must reach the record's outcome, with the grid and the panel the window
// showed at the end. A long run of random play checks it after every tick and every action.
class ReplayCheck {
 public:
  // The window's play folder, where each ended game must be as last.wyrmreplay.
  explicit ReplayCheck(std::string folder) : folder_(std::move(folder)) {}

  // Notes the set a game begins on and whether it changes, and replays a game ended since.
  // Call after every tick and every action, and once after the window's end.
  ::testing::AssertionResult Check(const GameWindow& window);

  long replayed = 0;
  // Games not replayed: the set changed during the game (a board stored from the editor, with
  // what another program wrote meanwhile), which no single set replays.
  long skipped = 0;

 private:
  // What tells one kept game from the next.
  struct Signature {
    std::int64_t ticks = -1;
    std::size_t events = 0, seeds = 0, boards = 0;
    GameRecord::Outcome outcome;
    bool operator==(const Signature&) const = default;
  };
  // What the window showed after its last tick of a game.
  struct Sight {
    BoardGrid grid{};
    std::int32_t score = 0;
    std::int16_t level = 0, lives = 0, applesLeft = 0;
    std::int32_t gameTime = 0;
    bool operator==(const Sight&) const = default;
  };
  static Sight SightOf(const Game& game);
  // The set's boards by number and digest, in order.
  static std::vector<std::pair<std::int16_t, std::uint64_t>> Contents(const BoardSet& set);
  // `end` is what the window showed: with `endShown`, a lost game's end, board cleared.
  ::testing::AssertionResult Replay(const GameRecord& record, const Sight& end, bool endShown);

  std::string folder_;
  Signature replayedLast_;
  // The set the game in progress began on, and whether it has changed since.
  std::vector<Board> startSet_;
  std::vector<std::pair<std::int16_t, std::uint64_t>> startContents_;
  bool setChanged_ = false;
  bool wasInGame_ = false;
  bool editorWasOpen_ = false;
  // The window's game as the last check during a game saw it.
  std::optional<Sight> inGame_;
};

}  // namespace wyrm::test
