// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <string>

#include "posix/Format.h"
#include "posix/Translation.h"
#include "ui/BoardEditorWindow.h"
#include "ui/Layout.h"

// The board editor's cell cursor: the arrow keys move it over the cells a stroke can paint
// (the border is not one of them) and Space paints or erases the cell under it, as a click
// there would. It is drawn only once the keyboard has been used, so a player of the mouse
// never sees it; a screen reader hears the cell it stands on from the start.
namespace wyrm {
namespace {

constexpr Rgb kCursorColor{0, 0, 255};
constexpr int kFirstInterior = 1;
constexpr int kLastInterior = kGridSize - 2;

bool IsMarked(const std::vector<GridCell>& marked, int x, int y) {
  return std::any_of(marked.begin(), marked.end(),
                     [x, y](GridCell c) { return c.x == x && c.y == y; });
}

}  // namespace

void BoardEditorWindow::MoveCursor(int dx, int dy) {
  Cell left = cursor_;
  cursor_ = {std::clamp(cursor_.x + dx, kFirstInterior, kLastInterior),
             std::clamp(cursor_.y + dy, kFirstInterior, kLastInterior)};
  cursorShown_ = true;
  if (IsOpen()) {
    // The cell left behind shows its code again; a marked one needs its mark back as well.
    if (IsMarked(marked_, left.x, left.y))
      window().Repaint();
    else
      SetCell(left, board_.EditGrid[left.x][left.y]);
    DrawCursorCell(window().ClientSurface(), cursor_);
  }
  DescribeCursor();
}

void BoardEditorWindow::ToggleAtCursor() {
  cursorShown_ = true;
  // A stroke of one cell, as a click is; a drag still under way ends with the one before it.
  Dragging = false;
  history_.BeginStroke();
  Mark({});
  PaintCell(cursor_, board_.EditGrid[cursor_.x][cursor_.y] == CellCode::Wall ? CellCode::Empty
                                                                             : CellCode::Wall);
  history_.EndStroke();
  DescribeCursor();
}

void BoardEditorWindow::DrawCursorCell(Surface& surface, Cell cell) const {
  // A frame inside the cell, seen on walls and empty cells alike.
  Rect r = CellRect(cell.x, cell.y, cellSize_);
  const int w = std::max(1, cellSize_ / 7);
  surface.FillRect({r.left, r.top, r.width, w}, kCursorColor);
  surface.FillRect({r.left, r.top + r.height - w, r.width, w}, kCursorColor);
  surface.FillRect({r.left, r.top, w, r.height}, kCursorColor);
  surface.FillRect({r.left + r.width - w, r.top, w, r.height}, kCursorColor);
}

std::string BoardEditorWindow::CursorWords() const {
  std::string text = Format(board_.EditGrid[cursor_.x][cursor_.y] == CellCode::Empty
                                ? Tr("column %1, row %2, empty")
                                : Tr("column %1, row %2, wall"),
                            cursor_.x, cursor_.y);
  if (IsMarked(marked_, cursor_.x, cursor_.y)) text += ", " + Tr("at fault");
  return text;
}

void BoardEditorWindow::DescribeCursor() {
  if (IsOpen()) window().DescribeKeyArea(CursorWords());
}

}  // namespace wyrm
