// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardEditorWindow.h"

#include <string>

#include "boards/Playability.h"
#include "platform/Keys.h"
#include "posix/Format.h"
#include "posix/Translation.h"
#include "resources/Texts.h"
#include "ui/Layout.h"
#include "ui/UnplayableDialog.h"

namespace wyrm {
namespace {

struct EditKey {
  Key key;
  Modifiers modifiers;
  bool redo;
};

// The desktop's usual keys for taking back and doing again.
constexpr EditKey kEditKeys[] = {
    {Key::Z, Modifiers::Control, false},
    {Key::Z, Modifiers::Control | Modifiers::Shift, true},
    {Key::Y, Modifiers::Control, true},
};

struct CursorKey {
  Key key;
  int dx;
  int dy;
};

constexpr CursorKey kCursorKeys[] = {
    {Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, -1}, {Key::Down, 0, 1}};

// What an undo or a redo did, in words: "3 cells undone", "nothing to redo".
std::string TakenBack(std::size_t cells, bool redo) {
  if (cells == 0) return redo ? Tr("nothing to redo") : Tr("nothing to undo");
  const auto n = static_cast<long>(cells);
  return Format(redo ? TrPlural("%1 cell redone", "%1 cells redone", n)
                     : TrPlural("%1 cell undone", "%1 cells undone", n),
                n);
}

// A red square in the middle of each cell, seen on walls and on empty cells alike.
void PaintMarks(Surface& surface, const std::vector<GridCell>& cells, int cellSize) {
  const int inset = cellSize / 4;
  for (GridCell c : cells) {
    Rect rect = CellRect(c.x, c.y, cellSize);
    surface.FillRect(
        {rect.left + inset, rect.top + inset, rect.width - 2 * inset, rect.height - 2 * inset},
        kRed);
  }
}

constexpr int kButtonHeight = 20;
constexpr int kFrameAndButtons = 41;

OwnedWindowLook EditorSpec(int cellSize) {
  const int gridSide = kGridSize * cellSize;
  const int half = gridSide / 2;
  OwnedWindowLook look;
  look.objectName = "BoardEditorWindow";
  look.caption = Tr(text::kEditorCaption);
  look.position = {10, 10};
  look.outerWidth = gridSide;
  look.outerHeight = gridSide + kFrameAndButtons;
  look.background = SystemColor::Window;
  look.closeBox = false;
  look.buttons = {
      {BoardEditorWindow::kSaveId, Tr(text::kSaveButton), {0, gridSide, half, kButtonHeight}, true},
      {BoardEditorWindow::kCancelId,
       Tr(text::kCancelButton),
       {half, gridSide, half, kButtonHeight},
       false}};
  look.keyArea = KeyArea{{0, 0, gridSide, gridSide}, Tr(text::kEditorGridName)};
  return look;
}

}  // namespace

// --- The window

BoardEditorWindow::BoardEditorWindow(const Platform& platform, EditorOwner& owner, int cellSize,
                                     const EditedBoard& board)
    : platform_(platform), owner_(owner), cellSize_(cellSize), board_(board) {
  Open(platform_.window, EditorSpec(cellSize_));
  DescribeCursor();
}

std::optional<BoardEditorWindow::Cell> BoardEditorWindow::InteriorCellAt(Point at) const {
  const int size = cellSize_;
  if (size <= 0 || at.x < 0 || at.y < 0) return std::nullopt;
  Cell cell{at.x / size, at.y / size};
  if (!InGrid(cell.x, cell.y) || IsBorderCell(cell.x, cell.y)) return std::nullopt;
  return cell;
}

void BoardEditorWindow::SetCell(Cell cell, CellCode code) {
  board_.EditGrid[cell.x][cell.y] = code;
  if (!IsOpen()) return;
  window().ClientSurface().FillRect(CellRect(cell.x, cell.y, cellSize_),
                                    code == CellCode::Empty ? kWhite : kBlack);
  if (cursorShown_ && cell.x == cursor_.x && cell.y == cursor_.y)
    DrawCursorCell(window().ClientSurface(), cell);
}

void BoardEditorWindow::OnPaint(Surface& surface) {
  // The board is white as the game's is, whatever colour the desktop's theme gives windows.
  surface.FillRect({0, 0, kGridSize * cellSize_, kGridSize * cellSize_}, kWhite);
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (board_.EditGrid[x][y] != CellCode::Empty)
        surface.FillRect(CellRect(x, y, cellSize_), kBlack);
  PaintMarks(surface, marked_, cellSize_);
  if (cursorShown_) DrawCursorCell(surface, cursor_);
}

void BoardEditorWindow::OnLeftButtonPressed(Point at) {
  history_.BeginStroke();
  Mark({});
  Dragging = true;
  std::optional<Cell> cell = InteriorCellAt(at);
  if (!cell) return;
  // A wall starts an erasing drag; an empty cell, or one of any other code, a walling one.
  PaintValue =
      board_.EditGrid[cell->x][cell->y] == CellCode::Wall ? CellCode::Empty : CellCode::Wall;
  PaintCell(*cell, PaintValue);
}

void BoardEditorWindow::OnMouseMove(Point at) {
  // The buttons are not consulted: a release outside the window was never seen.
  if (!Dragging) return;
  if (std::optional<Cell> cell = InteriorCellAt(at)) PaintCell(*cell, PaintValue);
}

void BoardEditorWindow::OnLeftButtonReleased(Point) {
  Dragging = false;
  history_.EndStroke();
}

void BoardEditorWindow::OnButton(int id) {
  if (id == kSaveId) SaveBoard();
  if (id == kCancelId) CancelEdit();
}

void BoardEditorWindow::SaveBoard() {
  // Asked first: the game goes on behind the question, and may reach this very board.
  if (!MayStore()) return;
  StoreAndClose();
}

bool BoardEditorWindow::StoreAndClose() {
  switch (owner_.StoreEditedBoard(board_)) {
    case BoardStored::No:
      return false;
    case BoardStored::NewSetWritten:
      end_ = EditorEnd::NewSetWritten;
      break;
    case BoardStored::Yes:
      break;
  }
  Close();
  return true;
}

void BoardEditorWindow::CancelEdit() {
  platform_.dialogs.Beep();
  Close();
}

bool BoardEditorWindow::StoreBeforeClosing() {
  if (!MayStore() || HasClosed()) return false;
  // The game ends with the window: a game on this very board stops now rather than a moment
  // later, so that the drawing can go into the set.
  owner_.StopGameOnBoard(board_.EditNumber);
  return !HasClosed() && StoreAndClose();
}

void BoardEditorWindow::ThrowAway() {
  // The window is closing: a set being created is simply not made, and no other set is
  // asked for in its place.
  end_ = EditorEnd::ThrownAway;
  Close();
}

void BoardEditorWindow::Closed() {
  owner_.EditorClosed(end_);
}

// --- Taking strokes back, and the check before storing

void BoardEditorWindow::PaintCell(Cell cell, CellCode code) {
  history_.Record({cell.x, cell.y}, board_.EditGrid[cell.x][cell.y], code);
  SetCell(cell, code);
}

void BoardEditorWindow::OnKeyDown(Key key, Modifiers modifiers) {
  for (const EditKey& edit : kEditKeys)
    if (edit.key == key && edit.modifiers == modifiers) return TakeBack(edit.redo);
  if (modifiers != Modifiers::None) return;
  for (const CursorKey& cursor : kCursorKeys)
    if (cursor.key == key) return MoveCursor(cursor.dx, cursor.dy);
  if (key == Key::Space) ToggleAtCursor();
}

void BoardEditorWindow::TakeBack(bool redo) {
  // The drag ends with its stroke: with no button held, a move must not paint it again.
  Dragging = false;
  std::vector<EditHistory::CellPaint> cells = redo ? history_.Redo() : history_.Undo();
  if (!cells.empty()) {
    SetMarks({});
    for (const EditHistory::CellPaint& c : cells) SetCell({c.cell.x, c.cell.y}, c.code);
  }
  // Said every time, so that a player who cannot see the grid knows what the key did (or
  // that it did nothing), then where the cursor stands.
  if (IsOpen()) window().AnnounceInKeyArea(TakenBack(cells.size(), redo) + ", " + CursorWords());
}

// A board nobody can finish, or a risky one, is stored only when the player says so. Its faulty
// cells are marked before the question, so the player sees them while choosing.
bool BoardEditorWindow::MayStore() {
  PlayVerdict verdict = CheckPlayable(board_.EditGrid);
  if (verdict.playable && !verdict.risky) return true;
  Mark(std::move(verdict.cells));
  if (AskStoreAnyway(platform_.dialogs, verdict.reason, verdict.risky)) return !HasClosed();
  // The question belongs to the game window, which the desktop brings forward as it goes.
  Raise();
  return false;
}

void BoardEditorWindow::Mark(std::vector<GridCell> cells) {
  if (SetMarks(std::move(cells))) DescribeCursor();
}

bool BoardEditorWindow::SetMarks(std::vector<GridCell> cells) {
  if (cells.empty() && marked_.empty()) return false;
  marked_ = std::move(cells);
  if (IsOpen()) window().Repaint();
  return true;
}

}  // namespace wyrm
