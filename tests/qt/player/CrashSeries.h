// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "boards/Board.h"
#include "platform/Geometry.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreTable.h"

// The known series of changes the scripted player confirms, one a step, and what the files
// hold after each: the player and the test that kills it share this one description.
namespace wyrm::test::series {

enum class Kind { AddBoard, ModifyFirstBoard, DeleteSecondBoard, ResetScores };

inline Kind KindOf(int step) {
  return static_cast<Kind>(step % 4);
}

// The cell the step's one editor stroke presses.
inline Point PressedCell(int step) {
  return {1 + (step * 7) % 29, 1 + (step / 29 * 3 + step) % 29};
}

struct State {
  std::vector<Board> boards;  // in number order
  ScoreTable scores{};
};

// Eight open fields and a full table of ten scores.
inline State Initial() {
  State state;
  for (std::int16_t n = 1; n <= 8; ++n) {
    BoardGrid grid{};
    InitBoardGrid(grid);
    state.boards.emplace_back(n, grid);
  }
  for (int i = 0; i < 10; ++i) {
    SetFieldText(state.scores[i].Name, "p" + std::to_string(i));
    state.scores[i].Score = 1000 - 100 * i;
    state.scores[i].Level = 5;
  }
  return state;
}

// What one confirmed step changes.
inline void Apply(State& state, int step) {
  Point cell = PressedCell(step);
  auto press = [&](BoardGrid& grid) {
    std::int16_t& code = grid[cell.x][cell.y];
    code = code == Wall ? Empty : Wall;
  };
  switch (KindOf(step)) {
    case Kind::AddBoard: {
      BoardGrid grid{};
      InitBoardGrid(grid);
      press(grid);
      state.boards.emplace_back(static_cast<std::int16_t>(state.boards.back().Number + 1), grid);
      break;
    }
    case Kind::ModifyFirstBoard:
      press(state.boards.front().Grid);
      break;
    case Kind::DeleteSecondBoard:
      state.boards.erase(state.boards.begin() + 1);
      break;
    case Kind::ResetScores:
      // Cleared entries are zero bytes whole.
      for (std::size_t i = 1; i < state.scores.size(); ++i) state.scores[i] = ScoreRecord{};
      break;
  }
}

inline State After(int steps) {
  State state = Initial();
  for (int step = 0; step < steps; ++step) Apply(state, step);
  return state;
}

}  // namespace wyrm::test::series
