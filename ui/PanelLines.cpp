// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PanelLines.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "boards/SetName.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/PlayScreen.h"

namespace wyrm {

namespace {

// Keeps what fits of a snprintf result; 64 characters hold every line at any value.
PanelText Finish(PanelText text, int written) {
  // snprintf returns the length the whole text needed, or a negative number on failure. Clamping
  // to 0..63 turns 70 into 63, the characters that fit before the terminator, and -1 into an empty
  // line.
  text.length = static_cast<std::size_t>(std::clamp(written, 0, int(text.chars.size()) - 1));
  return text;
}

}  // namespace

PanelText BoardCountText(std::int16_t boardNumber, int boardCount, const char* format) {
  PanelText t;
  // A translated format must take the number first and the count second, both as int, since
  // snprintf reads its arguments by the format alone.
  int n = std::snprintf(t.chars.data(), t.chars.size(), Tr(format).c_str(), int(boardNumber),
                        boardCount);
  return Finish(t, n);
}

PanelText LevelText(std::int16_t level, const char* format) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), Tr(format).c_str(), int(level));
  return Finish(t, n);
}

PanelText TopScoreText(std::int32_t topScore, const char* format) {
  PanelText t;
  // The cast gives the argument one fixed type for the format, whatever type std::int32_t is on
  // the platform; the score and the time do the same.
  int n = std::snprintf(t.chars.data(), t.chars.size(), Tr(format).c_str(), long(topScore));
  return Finish(t, n);
}

PanelText ScoreText(std::int32_t score, const char* format) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), Tr(format).c_str(), long(score));
  return Finish(t, n);
}

PanelText TimeText(std::int32_t gameTime, const char* format) {
  PanelText t;
  int n = std::snprintf(t.chars.data(), t.chars.size(), Tr(format).c_str(), long(gameTime));
  return Finish(t, n);
}

namespace {

// The row's opaque background: the set name's line ends at the window's edge, the others
// reach one window width past the panel's left edge, as they always have.
Rect LineRect(int row, int panelLeft, int cellSize, int right) {
  // With the panel at 300, right at 640 and 10-pixel cells, row 2 gives {300, 20, 340, 10}. A
  // right edge left of the panel gives width 0, never a negative one.
  return {panelLeft, row * cellSize, std::max(0, right - panelLeft), cellSize};
}

}  // namespace

// Selects no font itself: the line comes out in the one Paint last selected on the surface. The
// background covers the row's former text, so a shorter line leaves no remains of a longer one.
void PlayScreen::DrawLine(int row, std::string_view text, int right) {
  surface_.DrawOpaqueText({layout_.PanelLeft, row * layout_.CellSize}, text,
                          LineRect(row, layout_.PanelLeft, layout_.CellSize, right));
}

void PlayScreen::ShowSetName() {
  // Here right is the window's edge itself: in a window 500 wide with the panel at 300 the
  // background is 200 wide, where the other lines pass 800 and get 500.
  DrawLine(kSetNameRow, SetNameOfPath(game_.loaded.SetPath), layout_.LaidOutWidth);
}

void PlayScreen::ShowBoardCount() {
  // With no board shown there is no number to print, and the row stays as it is.
  if (game_.loaded.ShownBoard == nullptr) return;
  DrawLine(kBoardCountRow,
           BoardCountText(game_.loaded.ShownBoard->Number, game_.loaded.Boards.Count()).view(),
           layout_.PanelLeft + layout_.LaidOutWidth);
}

void PlayScreen::ShowLevel() {
  // The view points into a temporary PanelText, which lives until DrawLine returns; a view kept
  // longer would dangle.
  DrawLine(kLevelRow, LevelText(game_.round.Level).view(),
           layout_.PanelLeft + layout_.LaidOutWidth);
}

void PlayScreen::ShowTopScore() {
  DrawLine(kTopScoreRow, TopScoreText(game_.round.TopScore).view(),
           layout_.PanelLeft + layout_.LaidOutWidth);
}

void PlayScreen::ShowScore() {
  DrawLine(kScoreRow, ScoreText(game_.round.Score).view(),
           layout_.PanelLeft + layout_.LaidOutWidth);
}

void PlayScreen::ShowReplay(std::string text) {
  // Kept before drawing, as Paint draws the line again from this copy.
  replayLine_ = std::move(text);
  if (!replayLine_.empty())
    DrawLine(kReplayRow, replayLine_, layout_.PanelLeft + layout_.WindowWidth);
}

void PlayScreen::ShowTime() {
  DrawLine(kTimeRow, TimeText(game_.round.GameTime).view(),
           layout_.PanelLeft + layout_.LaidOutWidth);
}

}  // namespace wyrm
