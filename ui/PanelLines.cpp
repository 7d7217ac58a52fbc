// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PanelLines.h"

#include <algorithm>
#include <cstdio>

#include "boards/SetName.h"
#include "resources/Texts.h"
#include "ui/GameWindow.h"

namespace wyrm {

namespace {

// Keeps what fits of a snprintf result; 64 characters hold every line at any value.
PanelText Finish(PanelText text, int written) {
  text.length = static_cast<std::size_t>(std::clamp(written, 0, int(text.chars.size()) - 1));
  return text;
}

}  // namespace

PanelText BoardCountText(std::int16_t boardNumber, int boardCount) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), text::kBoardCountFormat, int(boardNumber),
                        boardCount);
  return Finish(t, n);
}

PanelText LevelText(std::int16_t level) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), text::kLevelFormat, int(level));
  return Finish(t, n);
}

PanelText TopScoreText(std::int32_t topScore) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), text::kTopScoreFormat, long(topScore));
  return Finish(t, n);
}

PanelText ScoreText(std::int32_t score) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), text::kScoreFormat, long(score));
  return Finish(t, n);
}

PanelText TimeText(std::int32_t gameTime) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), text::kTimeFormat, long(gameTime));
  return Finish(t, n);
}

namespace {

// The row's opaque background: the set name's line ends at the window's edge, the others
// reach one window width past the panel's left edge, as they always have.
Rect LineRect(int row, int panelLeft, int cellSize, int right) {
  return {panelLeft, row * cellSize, std::max(0, right - panelLeft), cellSize};
}

void DrawLine(GameWindow& g, int row, std::string_view text, int right) {
  g.WindowSurface.DrawOpaqueText({g.layout.PanelLeft, row * g.layout.CellSize}, text,
                                 LineRect(row, g.layout.PanelLeft, g.layout.CellSize, right));
}

}  // namespace

void GameWindow::ShowSetName() {
  DrawLine(*this, kSetNameRow, SetNameOfPath(loaded.SetPath), layout.WindowWidth);
}

void GameWindow::ShowBoardCount() {
  if (loaded.ShownBoard == nullptr) return;
  DrawLine(*this, kBoardCountRow,
           BoardCountText(loaded.ShownBoard->Number, loaded.Boards.Count()).view(),
           layout.PanelLeft + layout.WindowWidth);
}

void GameWindow::ShowLevel() {
  DrawLine(*this, kLevelRow, LevelText(round.Level).view(), layout.PanelLeft + layout.WindowWidth);
}

void GameWindow::ShowTopScore() {
  DrawLine(*this, kTopScoreRow, TopScoreText(round.TopScore).view(),
           layout.PanelLeft + layout.WindowWidth);
}

void GameWindow::ShowScore() {
  DrawLine(*this, kScoreRow, ScoreText(round.Score).view(), layout.PanelLeft + layout.WindowWidth);
}

void GameWindow::ShowTime() {
  DrawLine(*this, kTimeRow, TimeText(round.GameTime).view(), layout.PanelLeft + layout.WindowWidth);
}

}  // namespace wyrm
