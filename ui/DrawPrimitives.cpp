#include "game/GameWindow.h"
#include "ui/Layout.h"

namespace wyrm {
namespace {

constexpr int kLeftRow = 16 * Left;  // the sheets' row of pictures facing left

}  // namespace

void GameWindow::DrawTimerBar() {
  // The bar is a snake lying along panel row 0, head to the left; it shrinks from the tail.
  BarUsed = 0;
  WindowDC.StretchSprite(SpriteSheet::Head, {0, kLeftRow}, {PanelLeft, 0, CellSize, CellSize});
  WindowDC.StretchSprite(SpriteSheet::Body, {0, kLeftRow},
                         {PanelLeft + CellSize, 0, BarLength - 2 * CellSize, CellSize});
  WindowDC.StretchSprite(SpriteSheet::Tail, {0, kLeftRow},
                         {PanelLeft + BarLength - CellSize, 0, CellSize, CellSize});
}

void GameWindow::EraseBarStrip() {
  WindowDC.FillRect({PanelLeft + BarLength - BarUsed, 0, BarStepShown, CellSize}, kWhite);
}

void GameWindow::DrawCell(int column, int row, std::int16_t code) {
  Rect cell = CellRect(column, row, CellSize);
  if (code == Apple)
    WindowDC.StretchSprite(SpriteSheet::Apple, {0, 0}, cell);
  else
    WindowDC.FillRect(cell, kWhite);
}

void GameWindow::DrawLifeIcon(int x, int y, std::int16_t code) {
  // A snake three cells tall facing up.
  if (code != Body) {
    WindowDC.FillRect({x, y, CellSize, 3 * CellSize}, kWhite);
    return;
  }
  WindowDC.StretchSprite(SpriteSheet::Head, {0, 0}, {x, y, CellSize, CellSize});
  WindowDC.StretchSprite(SpriteSheet::Body, {0, 0}, {x, y + CellSize, CellSize, CellSize});
  WindowDC.StretchSprite(SpriteSheet::Tail, {0, 0}, {x, y + 2 * CellSize, CellSize, CellSize});
}

}  // namespace wyrm
