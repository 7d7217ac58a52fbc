// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "boards/EditHistory.h"
#include "platform/Platform.h"
#include "ui/OwnedGameWindow.h"

namespace wyrm {

// The board the editor works on: its number and the editor's own copy of its grid.
struct EditedBoard {
  std::int16_t EditNumber = 0;
  BoardGrid EditGrid{};
};

// What became of the editor's board: refused (the editor stays open), stored, or stored as
// the first board of a set being created, whose file is now written.
enum class BoardStored { No, Yes, NewSetWritten };

// How the editor went away: closed (Cancel, a stored board, the owner's end), after the first
// board of a set being created was stored and its file written, or thrown away as the game
// window closes, when a set being created is simply not made.
enum class EditorEnd { Closed, NewSetWritten, ThrownAway };

// What the editor asks of the one that opened it (ui/BoardSetCommands.h).
class EditorOwner {
 public:
  // Save: `board` into the loaded set, and the set written.
  virtual BoardStored StoreEditedBoard(const EditedBoard& board) = 0;
  // The game window is closing: a game played on board `number` stops now.
  virtual void StopGameOnBoard(std::int16_t number) = 0;
  // The editor goes away; the object is destroyed later, once its handlers have returned.
  virtual void EditorClosed(EditorEnd end) = 0;

 protected:
  ~EditorOwner() = default;
};

// The window in which the player paints a board with the left mouse button: the working
// copy's 31 x 31 cells in black and white, with Save and Cancel under them. Opened by Add
// Board, Modify Board and Create New Board Set on the board it is given, which it owns and
// hands back to its owner on Save; not modal. Ctrl+Z takes the last stroke back,
// Ctrl+Shift+Z and Ctrl+Y do it again; Save asks before it stores a board that cannot be
// finished, and going back marks the cells at fault until the next stroke. Without the
// mouse: the arrow keys move a cell cursor over the grid (drawn once the keyboard is used,
// and told to a screen reader as it moves) and Space paints or erases the cell under it, a
// stroke of its own.
class BoardEditorWindow : public OwnedGameWindow {
 public:
  static constexpr int kSaveId = 500;
  static constexpr int kCancelId = 501;

  // Creates and shows the platform window at once, with cells of `cellSize` pixels.
  BoardEditorWindow(const Platform& platform, EditorOwner& owner, int cellSize,
                    const EditedBoard& board);

  void OnPaint(Surface& surface) override;
  void OnLeftButtonPressed(Point at) override;
  void OnMouseMove(Point at) override;
  void OnLeftButtonReleased(Point at) override;
  void OnButton(int id) override;
  void OnKeyDown(Key key, Modifiers modifiers) override;

  void SaveBoard();
  void CancelEdit();
  // As the game window closes at the player's request: Save's check and store, with a game
  // on this board stopped first; false when the board stays in the editor. Or the drawing
  // thrown away, a set being created not made.
  bool StoreBeforeClosing();
  void ThrowAway();

  // The board as the player has drawn it so far.
  const EditedBoard& Edited() const { return board_; }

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

  Platform platform_;
  EditorOwner& owner_;
  // The window keeps the size it was made with, so its cells keep theirs too, whatever the
  // game window's cell size becomes.
  const int cellSize_;
  EditedBoard board_;
  EditorEnd end_ = EditorEnd::Closed;

  // Strokes and their history, and the check before storing.
  void PaintCell(Cell cell, CellCode code);
  void TakeBack(bool redo);
  bool MayStore();
  void Mark(std::vector<GridCell> cells);
  // Mark without telling the cursor anew; whether the marks changed.
  bool SetMarks(std::vector<GridCell> cells);
  EditHistory history_;
  std::vector<GridCell> marked_;  // the cells that failed the last check

  // The cell cursor (ui/EditorCursor.cpp).
  void MoveCursor(int dx, int dy);
  void ToggleAtCursor();
  void DrawCursorCell(Surface& surface, Cell cell) const;
  void DescribeCursor();
  std::string CursorWords() const;  // "column 15, row 14, wall"
  Cell cursor_{15, 15};
  bool cursorShown_ = false;
};

}  // namespace wyrm
