// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "ui/GameWindow.h"
#include "ui/Layout.h"

namespace wyrm {
namespace {

// A repaint shows the board's pieces as plain squares; the game's own drawing brings the
// sprites back as the snake moves.
Rgb RepaintColor(std::int16_t code) {
  switch (code) {
    case Wall:
      return kBlack;
    case Apple:
      return kRed;
    case Body:
    case Tail:
      return kGreen;
    default:
      return kWhite;
  }
}

std::int16_t ToInt16(int value) {
  return static_cast<std::int16_t>(std::clamp(value, 0, 32767));
}

}  // namespace

void GameWindow::OnPaint() {
  Paint();
}

void GameWindow::OnSize(int outerWidth, int outerHeight, SizeKind kind) {
  // Maximised or minimised, the layout keeps the last normal size.
  if (kind != SizeKind::Normal) return;
  layout.WindowWidth = ToInt16(outerWidth);
  layout.WindowHeight = ToInt16(outerHeight);
}

void GameWindow::RepaintWindow() {
  platform_.window.Repaint();
  // Every change of the set, the board shown or the game's start repaints.
  SayState();
}

void GameWindow::Paint() {
  layout.CellSize = ComputeCellSize(layout.WindowWidth, layout.WindowHeight);
  layout.PanelLeft = PanelLeftFor(layout.CellSize);
  bar.BarLength = BarLengthFor(layout.CellSize);
  bar.MoveBarStep = 2;
  bar.IntroBarStep = 6;

  // The font rule: one panel font per paint, sized for this layout, kept between paints. A
  // window too small for a cell still gets a positive height: the smallest font there is.
  PanelFont.pixelSize = std::max(layout.CellSize - 1, 1);
  WindowSurface.SelectFont(PanelFont);

  ShowTime();
  ShowTopScore();
  ShowScore();
  ShowLevel();
  ShowSetName();
  if (loaded.ShownBoard == nullptr || loaded.Boards.Count() == 0) return;

  ShowBoardCount();
  // Icons run in rows of ten down the panel; counts from a saved game can be far larger than
  // the window shows, and nothing below its bottom edge is drawn.
  for (int n = 0; n <= field.ApplesLeft; ++n) {
    Point icon = AppleIconCell(n);
    if (icon.y * layout.CellSize >= layout.WindowHeight) break;
    DrawCell(icon.x, icon.y, Apple);
  }
  for (int n = 0; n <= round.Lives; ++n) {
    Point at = LifeIconOrigin(n, layout.PanelLeft, layout.CellSize);
    if (at.y >= layout.WindowHeight) break;
    DrawLifeIcon(at.x, at.y, Body);
  }
  // A repaint shows the bar full, and the bar starts again from full.
  bar.BarUsed = 0;
  DrawTimerBar();
  // In a game the board in play is drawn as the game has it, with its pieces.
  const BoardGrid& grid = round.InGame && loaded.ShownBoard == loaded.CurrentBoard
                              ? field.PlayGrid
                              : loaded.ShownBoard->Grid;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      std::int16_t code = grid[x][y];
      if (code != Empty)
        WindowSurface.FillRect(CellRect(x, y, layout.CellSize), RepaintColor(code));
    }
}

}  // namespace wyrm
