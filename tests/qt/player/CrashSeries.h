// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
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
    CellCode& code = grid[cell.x][cell.y];
    code = code == CellCode::Wall ? CellCode::Empty : CellCode::Wall;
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

// Two programs in one folder, each with boards of its own, so that what the files hold
// depends only on how many steps of each reached them, not on their order: program 0 draws
// on board 1 and deletes boards 3, 5 and 7; program 1 draws on board 2 and deletes 4, 6 and
// 8; both reset the scores now and then.
enum class PairKind { Draw, Delete, Reset };

inline constexpr int kPairDeletes = 3;

inline PairKind PairKindOf(int step) {
  if (step % 3 == 1) return step / 3 < kPairDeletes ? PairKind::Delete : PairKind::Draw;
  return step % 3 == 0 ? PairKind::Draw : PairKind::Reset;
}

// A draw toggles one of five wall cells spread along a row, so that no number of draws can
// wall anything in: the board stays playable and the editor's Save never refuses it.
inline Point PairCell(int step) {
  return {2 + 2 * (step % 5), 2};
}

inline std::int16_t OwnBoard(int who) {
  return static_cast<std::int16_t>(1 + who);
}

inline std::int16_t DeletedBoard(int who, int step) {
  return static_cast<std::int16_t>(3 + who + 2 * (step / 3));
}

inline void ApplyPair(State& state, int who, int step) {
  auto board = [&](std::int16_t number) {
    return std::find_if(state.boards.begin(), state.boards.end(),
                        [number](const Board& b) { return b.Number == number; });
  };
  switch (PairKindOf(step)) {
    case PairKind::Draw: {
      Point cell = PairCell(step);
      CellCode& code = board(OwnBoard(who))->Grid[cell.x][cell.y];
      code = code == CellCode::Wall ? CellCode::Empty : CellCode::Wall;
      break;
    }
    case PairKind::Delete:
      state.boards.erase(board(DeletedBoard(who, step)));
      break;
    case PairKind::Reset:
      for (std::size_t i = 1; i < state.scores.size(); ++i) state.scores[i] = ScoreRecord{};
      break;
  }
}

inline State AfterPair(int stepsOf0, int stepsOf1) {
  State state = Initial();
  for (int step = 0; step < stepsOf0; ++step) ApplyPair(state, 0, step);
  for (int step = 0; step < stepsOf1; ++step) ApplyPair(state, 1, step);
  return state;
}

}  // namespace wyrm::test::series
