// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "boards/EditHistory.h"
#include "ui/OwnedGameWindow.h"

namespace wyrm {

class GameWindow;

// The window in which the player paints a board with the left mouse button: the working
// copy's 31 x 31 cells in black and white, with Save and Cancel under them. Opened by Add
// Board and Modify Board (GameWindow::OpenEditor) on the owner's EditNumber and EditGrid; not
// modal. The owner keeps it in EditorWin and lets it go once it has closed. Ctrl+Z takes
// the last stroke back, Ctrl+Shift+Z and Ctrl+Y do it again; Save asks before it stores a
// board that cannot be finished, and going back marks the cells at fault until the next
// stroke. Without the mouse: the arrow keys move a cell cursor over the grid (drawn once the
// keyboard is used, and told to a screen reader as it moves) and Space paints or erases the
// cell under it, a stroke of its own.
class BoardEditorWindow : public OwnedGameWindow {
 public:
  static constexpr int kSaveId = 500;
  static constexpr int kCancelId = 501;

  // Creates and shows the platform window at once, sized by the owner's current CellSize.
  explicit BoardEditorWindow(GameWindow& owner);

  void OnPaint(Surface& surface) override;
  void OnLButtonDown(Point at) override;
  void OnMouseMove(Point at) override;
  void OnLButtonUp(Point at) override;
  void OnButton(int id) override;
  void OnKeyDown(int virtualKey, unsigned modifiers) override;

  void SaveBoard();
  void CancelEdit();
  // As the game window closes at the player's request: Save's check and store, with a game
  // on this board stopped first; false when the board stays in the editor. Or the drawing
  // thrown away, a set being created not made.
  bool StoreBeforeClosing();
  void ThrowAway();

  GameWindow& Owner;
  CellCode PaintValue = CellCode::Empty;
  bool Dragging = false;

 private:
  struct Cell {
    int x;
    int y;
  };
  // The interior cell (1..29 both ways) under a client point; the border, the area beside
  // the grid and the button row give nothing.
  std::optional<Cell> InteriorCellAt(Point at) const;
  void SetCell(Cell cell, CellCode code);
  void Closed() override;
  // The board into the set, then the window closed; false, the window open, when refused.
  bool StoreAndClose();

  // The window keeps the size it was made with, so its cells keep theirs too, whatever the
  // game window's cell size becomes.
  const int cellSize_;
  // The set being created got its board, and its file is written.
  bool newSetWritten_ = false;

  // Strokes and their history, and the check before storing.
  void PaintCell(Cell cell, CellCode code);
  void TakeBack(bool redo);
  bool MayStore();
  void Mark(std::vector<GridCell> cells);
  EditHistory history_;
  std::vector<GridCell> marked_;  // the cells that failed the last check

  // The cell cursor (ui/EditorCursor.cpp).
  void MoveCursor(int dx, int dy);
  void ToggleAtCursor();
  void DrawCursorCell(Surface& surface, Cell cell) const;
  void DescribeCursor();
  Cell cursor_{15, 15};
  bool cursorShown_ = false;
};

}  // namespace wyrm
