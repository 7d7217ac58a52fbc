// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlayScreen.h"

#include "ui/Layout.h"
#include "ui/SpriteChoice.h"

namespace wyrm {
namespace {

// Draws what the rules report straight onto the window's surface, one cell, icon or strip at a
// time, so that a move needs no whole repaint. Grid cells and panel positions become pixel
// rectangles through the layout's cell size and panel edge, so LayOut has to run before anything
// is drawn. The timer bar, the cells and the life icons go through primitives that Paint uses too,
// which keeps both in the same places. The game is only read here, and its bar must hold the new
// values before a change to it is reported.
constexpr int kLeftRow = SpriteRow(Direction::Left);  // the bar lies head to the left

}  // namespace

// Keeps references to the game and to the platform's surface, window and dialogs, so all of them
// must outlive the screen.
PlayScreen::PlayScreen(const Game& game, const Platform& platform)
    : game_(game),
      surface_(platform.window.WindowSurface()),
      window_(platform.window),
      dialogs_(platform.dialogs) {}

// --- Drawing primitives

void PlayScreen::DrawTimerBar() {
  const TimerBar& bar = game_.bar;
  // The bar is a snake lying along panel row 0, head to the left; it shrinks from the tail.
  surface_.StretchSprite(SpriteSheet::Head, {0, kLeftRow},
                         {layout_.PanelLeft, 0, layout_.CellSize, layout_.CellSize});
  // With 20-pixel cells and a BarLength of 200, the head takes 0 to 20 from the panel's edge, the
  // body 20 to 180 and the tail 180 to 200.
  surface_.StretchSprite(SpriteSheet::Body, {0, kLeftRow},
                         {layout_.PanelLeft + layout_.CellSize, 0,
                          bar.BarLength - 2 * layout_.CellSize, layout_.CellSize});
  surface_.StretchSprite(SpriteSheet::Tail, {0, kLeftRow},
                         {layout_.PanelLeft + bar.BarLength - layout_.CellSize, 0, layout_.CellSize,
                          layout_.CellSize});
}

void PlayScreen::EraseBarStrip() {
  const TimerBar& bar = game_.bar;
  // Blanks only the newest step, so BarUsed must already include it: BarLength 200, BarUsed 30 and
  // BarStepShown 10 clear 170 to 180, and what lies to the right was cleared by earlier steps.
  surface_.FillRect(
      {layout_.PanelLeft + bar.BarLength - bar.BarUsed, 0, bar.BarStepShown, layout_.CellSize},
      kWhite);
}

void PlayScreen::DrawCell(int column, int row, CellCode code) {
  Rect cell = CellRect(column, row, layout_.CellSize);
  // Body and Tail codes come out white too; the snake's sprites come from SnakeBorn, HeadMoved and
  // TailMoved.
  if (code == CellCode::Apple)
    surface_.StretchSprite(SpriteSheet::Apple, {0, 0}, cell);
  else
    surface_.FillRect(cell, code == CellCode::Wall ? kBlack : kWhite);
}

void PlayScreen::DrawLifeIcon(int x, int y, LifeIcon icon) {
  if (icon == LifeIcon::Erased) {
    // Clears all three cells of the icon at once: head, body and tail.
    surface_.FillRect({x, y, layout_.CellSize, 3 * layout_.CellSize}, kWhite);
    return;
  }
  surface_.StretchSprite(SpriteSheet::Head, {0, 0}, {x, y, layout_.CellSize, layout_.CellSize});
  surface_.StretchSprite(SpriteSheet::Body, {0, 0},
                         {x, y + layout_.CellSize, layout_.CellSize, layout_.CellSize});
  surface_.StretchSprite(SpriteSheet::Tail, {0, 0},
                         {x, y + 2 * layout_.CellSize, layout_.CellSize, layout_.CellSize});
}

// --- What the rules report

void PlayScreen::CellChanged(int x, int y, CellCode code) {
  DrawCell(x, y, code);
}

void PlayScreen::SnakeBorn(int x, int y) {
  surface_.StretchSprite(SpriteSheet::Head, {0, SpriteRow(Direction::Up)},
                         CellRect(x, y, layout_.CellSize));
}

void PlayScreen::HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                           std::int32_t gameTime) {
  surface_.StretchSprite(SpriteSheet::Head, {FrameColumn(gameTime), SpriteRow(head.Dir)},
                         CellRect(head.X, head.Y, layout_.CellSize));
  // The neck's cell is painted over as body, or an old head would stay there. Both directions are
  // needed to choose between a straight piece and a bend.
  surface_.StretchSprite(SpriteSheet::Body, BodySprite(neck.Dir, head.Dir),
                         CellRect(neck.X, neck.Y, layout_.CellSize));
}

void PlayScreen::TailMoved(const SnakeSegment& tail, std::int32_t gameTime) {
  // The tail faces the way of the segment ahead of it, not its own, so Ahead must not be null. The
  // cell left behind is not cleared here.
  surface_.StretchSprite(SpriteSheet::Tail, {FrameColumn(gameTime), SpriteRow(tail.Ahead->Dir)},
                         CellRect(tail.X, tail.Y, layout_.CellSize));
}

void PlayScreen::AppleIconChanged(int n, bool shown) {
  // The same mapping as in Paint, so an icon is erased exactly where it was drawn.
  Point icon = AppleIconCell(n);
  DrawCell(icon.x, icon.y, shown ? CellCode::Apple : CellCode::Empty);
}

void PlayScreen::TimerBarFull() {
  DrawTimerBar();
}

void PlayScreen::TimerBarShrunk() {
  EraseBarStrip();
}

void PlayScreen::AppleEaten() {
  dialogs_.Beep();
}

}  // namespace wyrm
