// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "ui/Layout.h"
#include "ui/PanelLines.h"
#include "ui/PlayScreen.h"

namespace wyrm {
namespace {

// A repaint shows the board's pieces as plain squares; the game's own drawing brings the
// sprites back as the snake moves.
Rgb RepaintColor(CellCode code) {
  switch (code) {
    case CellCode::Wall:
      return kBlack;
    case CellCode::Apple:
      return kRed;
    case CellCode::Body:
    case CellCode::Tail:
      return kGreen;
    default:
      return kWhite;
  }
}

std::int16_t ToInt16(int value) {
  return static_cast<std::int16_t>(std::clamp(value, 0, 32767));
}

}  // namespace

void PlayScreen::Resize(int outerWidth, int outerHeight) {
  layout_.WindowWidth = ToInt16(outerWidth);
  layout_.WindowHeight = ToInt16(outerHeight);
}

void PlayScreen::RepaintWindow() {
  window_.Repaint();
  // Every change of the set, the board shown or the game's start repaints.
  SayState();
}

void PlayScreen::ResetPanelFont() {
  panelFont_ = {.family = "Helvetica",
                .pixelSize = layout_.CellSize - 1,
                .measure = FontDescription::Measure::LineHeight};
}

void PlayScreen::FullScreen(int outerWidth, int outerHeight) {
  fullScreen_ = OuterSize{ToInt16(outerWidth), ToInt16(outerHeight)};
}

void PlayScreen::LayOut() {
  layout_.LaidOutWidth = fullScreen_ ? fullScreen_->width : layout_.WindowWidth;
  layout_.LaidOutHeight = fullScreen_ ? fullScreen_->height : layout_.WindowHeight;
  layout_.CellSize = ComputeCellSize(layout_.LaidOutWidth, layout_.LaidOutHeight);
  layout_.PanelLeft = PanelLeftFor(layout_.CellSize);
}

bool PlayScreen::Paint() {
  // The font rule: one panel font per paint, sized for this layout, kept between paints. A
  // window too small for a cell still gets a positive height: the smallest font there is.
  panelFont_.pixelSize = std::max(layout_.CellSize - 1, 1);
  surface_.SelectFont(panelFont_);

  ShowTime();
  ShowTopScore();
  ShowScore();
  ShowLevel();
  ShowSetName();
  if (!replayLine_.empty())
    DrawLine(kReplayRow, replayLine_, layout_.PanelLeft + layout_.WindowWidth);
  const LoadedSet& loaded = game_.loaded;
  if (loaded.ShownBoard == nullptr || loaded.Boards.Count() == 0) return false;

  ShowBoardCount();
  // Icons run in rows of ten down the panel; counts from a saved game can be far larger than
  // the window shows, and nothing below its bottom edge is drawn.
  for (int n = 0; n <= game_.field.ApplesLeft; ++n) {
    Point icon = AppleIconCell(n);
    if (icon.y * layout_.CellSize >= layout_.LaidOutHeight) break;
    DrawCell(icon.x, icon.y, CellCode::Apple);
  }
  for (int n = 0; n <= game_.round.Lives; ++n) {
    Point at = LifeIconOrigin(n, layout_.PanelLeft, layout_.CellSize);
    if (at.y >= layout_.LaidOutHeight) break;
    DrawLifeIcon(at.x, at.y, LifeIcon::Shown);
  }
  DrawTimerBar();
  // In a game the board in play is drawn as the game has it, with its pieces.
  const bool inPlay = game_.round.InGame && loaded.ShownBoard == loaded.CurrentBoard;
  const BoardGrid& grid = loaded.ShownBoard->Grid;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      CellCode code = inPlay ? game_.field.CodeAt(x, y) : grid[x][y];
      if (code != CellCode::Empty)
        surface_.FillRect(CellRect(x, y, layout_.CellSize), RepaintColor(code));
    }
  return true;
}

}  // namespace wyrm
