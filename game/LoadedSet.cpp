// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>
#include <utility>

#include "game/Game.h"

namespace wyrm {

Game::SetAside Game::SetAsideFor(LoadedSet replaySet) {
  SetAside kept{std::exchange(loaded, std::move(replaySet)), round, std::exchange(field, {}), bar};
  return kept;
}

void Game::GiveBack(SetAside kept) {
  loaded = std::move(kept.loaded);
  round = kept.round;
  field = std::move(kept.field);
  bar = kept.bar;
}

void Game::NameSetFile(std::string path) {
  loaded.SetPath = std::move(path);
}

void Game::AddBoardsToSet(std::vector<std::unique_ptr<Board>> boards) {
  // The set makes its room before it moves a board: it runs out of memory unchanged.
  loaded.Boards.AddBoardsToSet(std::move(boards));
}

bool Game::SetOpened() {
  Board* first = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  loaded.SetLoaded = first != nullptr;
  loaded.CurrentBoard = loaded.StartBoard = first;
  loaded.ShownBoard = first;
  return loaded.SetLoaded;
}

void Game::BeginNewSet(std::string path) {
  loaded.SetPath = std::move(path);
  loaded.SetLoaded = true;
}

void Game::ReleaseSet() {
  loaded.Release();
}

void Game::ForgetSet() {
  loaded.Release();
  loaded.SetUnwritten = false;  // its changes, if any, went with it
  loaded.SetLoaded = false;
}

void Game::MarkSetUnwritten(bool unwritten) {
  loaded.SetUnwritten = unwritten;
}

Board* Game::ChangeSet(const BoardSetChange& change) {
  const Board* gone = change.kind == BoardSetChange::Kind::Delete
                          ? loaded.Boards.FindNumber(change.number)
                          : nullptr;
  const int index = loaded.Boards.IndexOf(gone);
  Board* board = ApplyBoardSetChange(loaded.Boards, change);
  Board* first = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  if (gone != nullptr) {
    // No reference may outlive its board: the start and current board fall back to the first.
    if (loaded.ShownBoard == gone)
      loaded.ShownBoard = index < loaded.Boards.Count() ? loaded.Boards.At(index) : first;
    if (loaded.StartBoard == gone) loaded.StartBoard = first;
    if (loaded.CurrentBoard == gone) loaded.CurrentBoard = first;
  }
  // A set that held no board had no start or current board: now it has one to refer to.
  if (board != nullptr) {
    if (loaded.StartBoard == nullptr) loaded.StartBoard = board;
    if (loaded.CurrentBoard == nullptr) loaded.CurrentBoard = board;
  }
  return board;
}

void Game::ReplaceSet(BoardSet fresh) {
  auto numberOf = [](const Board* b) { return b ? std::optional(b->Number) : std::nullopt; };
  auto current = numberOf(loaded.CurrentBoard);
  auto start = numberOf(loaded.StartBoard);
  auto shown = numberOf(loaded.ShownBoard);
  loaded.CurrentBoard = loaded.StartBoard = nullptr;
  loaded.ShownBoard = nullptr;
  loaded.Boards = std::move(fresh);
  // The player's own changes may have emptied it (the last board deleted).
  Board* first = loaded.Boards.Count() > 0 ? loaded.Boards.At(0) : nullptr;
  loaded.CurrentBoard = current ? NearestBoard(loaded.Boards, *current) : first;
  loaded.StartBoard = start ? NearestBoard(loaded.Boards, *start) : first;
  loaded.ShownBoard = shown ? NearestBoard(loaded.Boards, *shown) : first;
}

void Game::ShowBoard(const Board* board) {
  loaded.ShownBoard = board;
}

void Game::ShowStartBoard() {
  loaded.CurrentBoard = loaded.StartBoard;
  loaded.ShownBoard = loaded.StartBoard;
}

}  // namespace wyrm
