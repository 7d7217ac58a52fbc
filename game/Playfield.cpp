// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Playfield.h"

#include <random>

#include "boards/BoardSetFile.h"
#include "game/Game.h"

namespace wyrm {
namespace {

constexpr int kAppleSpan = 30;  // apples go on columns and rows 0..29
// Random draws before a placement falls back to scanning: on an ordinary board the first
// draw or two succeed; only a nearly full board ever gets this far.
constexpr int kRandomTries = 64;

// Uniform in 0..29 from the minimal standard generator, without modulo bias.
int DrawCoordinate(std::minstd_rand& rng) {
  constexpr std::uint32_t kValues = std::minstd_rand::max() - std::minstd_rand::min() + 1;
  constexpr std::uint32_t kLimit = kValues - kValues % kAppleSpan;
  for (;;) {
    std::uint32_t u = rng() - std::minstd_rand::min();
    if (u < kLimit) return static_cast<int>(u % kAppleSpan);
  }
}

bool IsFreeForApple(const PlayField& field, int x, int y) {
  const SnakeSegment* head = field.Head;
  return field.CodeAt(x, y) == CellCode::Empty &&
         !(head != nullptr && head->X == x && head->Y == y);
}

// A segment leaves (x, y): nothing moves there now, and what the snake passed over is gone,
// save a wall (the entrance's, or the one the head crashed into).
void LeaveCell(PlayField& field, int x, int y) {
  field.Movers[x][y] = Mover::None;
  CellCode& cell = field.Cells[x][y];
  bool entrance = x == kEntranceX && y == kEntranceY;
  cell = entrance || cell == CellCode::Wall ? CellCode::Wall : CellCode::Empty;
}

// The tail is the last owned segment; should the two ever disagree, the segment freed is
// still the one unlinked, never one the ring uses.
void FreeSegment(SnakeSegments& segments, const SnakeSegment* s) {
  if (!segments.empty() && segments.back().get() == s) return segments.pop_back();
  std::erase_if(segments, [s](const auto& owned) { return owned.get() == s; });
}

}  // namespace

void NewSnake(PlayView& view, SnakeSegments& segments, DeepPtr<SnakeSegment*>& head) {
  auto segment = std::make_unique<SnakeSegment>();
  segment->X = kEntranceX;
  segment->Y = kEntranceY;
  segment->Dir = Direction::Up;
  head = segment.get();
  // A new snake owns nothing of an old one.
  segments.clear();
  segments.push_front(std::move(segment));
  view.SnakeBorn(kEntranceX, kEntranceY);
}

bool PlaceApple(PlayField& field, const TimeOfDay& seed) {
  std::minstd_rand rng(static_cast<std::uint32_t>(
      ((seed.hours * 60 + seed.minutes) * 60 + seed.seconds) * 100 + seed.hundredths));

  int x = -1, y = -1;
  for (int i = 0; i < kRandomTries && x < 0; ++i) {
    int cx = DrawCoordinate(rng);
    int cy = DrawCoordinate(rng);
    if (IsFreeForApple(field, cx, cy)) x = cx, y = cy;
  }
  if (x < 0) {
    // Few cells are free: count them, then take one of them at random in scan order.
    int free = 0;
    for (int cx = 0; cx < kAppleSpan; ++cx)
      for (int cy = 0; cy < kAppleSpan; ++cy) free += IsFreeForApple(field, cx, cy);
    if (free == 0) return false;
    std::uniform_int_distribution<int> pick(0, free - 1);
    int wanted = pick(rng);
    for (int cx = 0; cx < kAppleSpan && x < 0; ++cx)
      for (int cy = 0; cy < kAppleSpan && x < 0; ++cy)
        if (IsFreeForApple(field, cx, cy) && wanted-- == 0) x = cx, y = cy;
  }

  field.Movers[x][y] = Mover::Apple;
  auto node = std::make_unique<AppleNode>();
  node->X = static_cast<std::int16_t>(x);
  node->Y = static_cast<std::int16_t>(y);
  node->Next = std::move(field.Apples);
  field.Apples = std::move(node);
  ++field.ApplesOnBoard;
  return true;
}

bool RemoveApple(PlayView& view, int x, int y, CellCode code, PlayField& field) {
  if (InGrid(x, y)) {
    field.Movers[x][y] = Mover::None;
    if (code != CellCode::Apple) view.CellChanged(x, y, field.CodeAt(x, y));
  }
  for (AppleList* link = &field.Apples; *link; link = &(*link)->Next) {
    if ((*link)->X == x && (*link)->Y == y) {
      *link = std::move((*link)->Next);
      return true;
    }
  }
  return false;
}

bool PlaceAndDrawApple(Game& game) {
  if (game.loaded.CurrentBoard == nullptr) return false;
  if (!PlaceApple(game.field, game.AppleSeed())) return false;
  game.view().CellChanged(game.field.Apples->X, game.field.Apples->Y, CellCode::Apple);
  return true;
}

void Game::AddHead() {
  SnakeSegment* h = field.Head;
  if (h == nullptr || loaded.CurrentBoard == nullptr) return;
  Point to = StepFrom(h->X, h->Y, field.Direction);
  if (!InGrid(to.x, to.y)) return;  // the move is a crash; the caller sees to that

  auto segment = std::make_unique<SnakeSegment>();
  SnakeSegment* n = segment.get();
  n->X = static_cast<std::int16_t>(to.x);
  n->Y = static_cast<std::int16_t>(to.y);
  n->Dir = field.Direction;
  if (h->Behind == nullptr) {
    n->Behind = n->Ahead = h;
    h->Ahead = h->Behind = n;
  } else {
    SnakeSegment* t = h->Ahead;
    n->Behind = h;
    n->Ahead = t;
    h->Ahead = n;
    t->Behind = n;
  }
  field.Segments.push_front(std::move(segment));
  field.Head = n;

  field.Movers[h->X][h->Y] = Mover::Body;
  view_.HeadMoved(*n, *h, round.GameTime);
}

void Game::DropTail() {
  SnakeSegment* h = field.Head;
  if (h == nullptr) return;

  if (h->Ahead == nullptr) {
    // Fresh from NewSnake: it stands on the entrance wall, which stays.
    view_.CellChanged(h->X, h->Y, CellCode::Wall);
    field.Head = nullptr;
    FreeSegment(field.Segments, h);
    return;
  }
  SnakeSegment* t = h->Ahead;
  // Whatever segment leaves the entrance gives its wall back: a head that turned round
  // into the entrance and crashed there is the last segment to go, standing on it.
  if (t == h) {
    LeaveCell(field, t->X, t->Y);
    view_.CellChanged(t->X, t->Y, field.CodeAt(t->X, t->Y));
    field.Head = nullptr;
    FreeSegment(field.Segments, t);
    return;
  }

  SnakeSegment* n = t->Ahead;
  h->Ahead = n;
  n->Behind = h;
  field.Movers[n->X][n->Y] = Mover::Tail;
  // The new tail points toward the segment in front of it; with two segments that is the
  // head itself, and the tail picture covers it.
  view_.TailMoved(*n, round.GameTime);

  LeaveCell(field, t->X, t->Y);
  view_.CellChanged(t->X, t->Y, field.CodeAt(t->X, t->Y));
  FreeSegment(field.Segments, t);
}

void Game::OpenExit() {
  if (loaded.CurrentBoard == nullptr) return;
  field.ExitOpen = true;
  view_.CellChanged(kExitX, kExitY, CellCode::Exit);
}

void Game::CloseExit() {
  if (loaded.CurrentBoard == nullptr) return;
  // A closed exit is a wall, whatever the board's file held there.
  field.Cells[kExitX][kExitY] = CellCode::Wall;
  field.ExitOpen = false;
  view_.CellChanged(kExitX, kExitY, CellCode::Wall);
}

std::vector<std::uint8_t> Game::BoardSetImage() const {
  // Play runs on a copy of the board, so the set holds no snake or apple to leave out.
  return EncodeBoardSet(loaded.Boards);
}

}  // namespace wyrm
