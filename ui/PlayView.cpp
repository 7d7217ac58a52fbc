// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameWindow.h"
#include "ui/Layout.h"
#include "ui/SpriteChoice.h"

namespace wyrm {
namespace {

// Draws the running game on the window's surface piece by piece, as the rules report changes. The
// report methods mostly hand over to a few primitives, while the snake's head, neck and tail go to
// the surface as sprites; an eaten apple is only heard. Positions come from the window's layout
// and the bar's fields, which must be up to date before a report arrives. Earlier pixels stay as
// they are unless a step paints over them.
constexpr int kLeftRow = SpriteRow(Left);  // the bar lies head to the left

}  // namespace

// --- Drawing primitives

void GameWindow::DrawTimerBar() {
  // The bar is a snake lying along panel row 0, head to the left; it shrinks from the tail.
  WindowSurface.StretchSprite(SpriteSheet::Head, {0, kLeftRow},
                              {layout.PanelLeft, 0, layout.CellSize, layout.CellSize});
  // Head and tail take one cell each and the body is stretched between them: with cells of 16 and
  // a BarLength of 320, it is 288 wide and starts 16 from the panel's left edge.
  WindowSurface.StretchSprite(SpriteSheet::Body, {0, kLeftRow},
                              {layout.PanelLeft + layout.CellSize, 0,
                               bar.BarLength - 2 * layout.CellSize, layout.CellSize});
  WindowSurface.StretchSprite(
      SpriteSheet::Tail, {0, kLeftRow},
      {layout.PanelLeft + bar.BarLength - layout.CellSize, 0, layout.CellSize, layout.CellSize});
}

void GameWindow::EraseBarStrip() {
  // The strip begins where the remaining bar ends: with BarLength 320, BarUsed 24 and BarStepShown
  // 8, it covers 296 to 304. A step that was never erased would stay visible, as later calls do
  // not reach back to it.
  WindowSurface.FillRect(
      {layout.PanelLeft + bar.BarLength - bar.BarUsed, 0, bar.BarStepShown, layout.CellSize},
      kWhite);
}

void GameWindow::DrawCell(int column, int row, std::int16_t code) {
  Rect cell = CellRect(column, row, layout.CellSize);
  // Only apples and walls look different here; a snake code gives a white square, since the
  // snake's sprites are drawn by the methods that report its moves.
  if (code == Apple)
    WindowSurface.StretchSprite(SpriteSheet::Apple, {0, 0}, cell);
  else
    WindowSurface.FillRect(cell, code == Wall ? kBlack : kWhite);
}

void GameWindow::DrawLifeIcon(int x, int y, std::int16_t code) {
  // A snake three cells tall facing up.
  if (code != Body) {
    // Erasing must cover all three cells, or part of the snake would remain.
    WindowSurface.FillRect({x, y, layout.CellSize, 3 * layout.CellSize}, kWhite);
    return;
  }
  WindowSurface.StretchSprite(SpriteSheet::Head, {0, 0}, {x, y, layout.CellSize, layout.CellSize});
  WindowSurface.StretchSprite(SpriteSheet::Body, {0, 0},
                              {x, y + layout.CellSize, layout.CellSize, layout.CellSize});
  WindowSurface.StretchSprite(SpriteSheet::Tail, {0, 0},
                              {x, y + 2 * layout.CellSize, layout.CellSize, layout.CellSize});
}

// --- What the rules report

void GameWindow::CellChanged(int x, int y, std::int16_t code) {
  DrawCell(x, y, code);
}

void GameWindow::SnakeBorn(int x, int y) {
  WindowSurface.StretchSprite(SpriteSheet::Head, {0, SpriteRow(Up)},
                              CellRect(x, y, layout.CellSize));
}

void GameWindow::HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                           std::int32_t gameTime) {
  WindowSurface.StretchSprite(SpriteSheet::Head, {FrameColumn(gameTime), 16 * head.Dir},
                              CellRect(head.X, head.Y, layout.CellSize));
  // The body sprite follows from the directions of both neck and head, so a turn shows as a bend
  // in the neck's cell.
  WindowSurface.StretchSprite(SpriteSheet::Body, BodySprite(neck.Dir, head.Dir),
                              CellRect(neck.X, neck.Y, layout.CellSize));
}

void GameWindow::TailMoved(const SnakeSegment& tail, std::int32_t gameTime) {
  // The direction is read from the segment ahead, not from the tail itself, so the tail must have
  // one. The cell the tail has left is not cleared here.
  WindowSurface.StretchSprite(SpriteSheet::Tail,
                              {FrameColumn(gameTime), SpriteRow(tail.Ahead->Dir)},
                              CellRect(tail.X, tail.Y, layout.CellSize));
}

void GameWindow::AppleIconChanged(int n, bool shown) {
  Point icon = AppleIconCell(n);
  // A hidden icon is painted as an Empty cell, which leaves a white square in the panel.
  DrawCell(icon.x, icon.y, shown ? Apple : Empty);
}

void GameWindow::TimerBarFull() {
  DrawTimerBar();
}

void GameWindow::TimerBarShrunk() {
  EraseBarStrip();
}

void GameWindow::AppleEaten() {
  platform_.dialogs.Beep();
}

}  // namespace wyrm
