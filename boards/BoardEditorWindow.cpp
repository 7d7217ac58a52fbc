#include "boards/BoardEditorWindow.h"

#include <string>

#include "game/GameWindow.h"
#include "ui/Layout.h"

namespace wyrm {
namespace {

constexpr int kButtonHeight = 20;
constexpr int kFrameAndButtons = 41;

OwnedWindowLook EditorSpec(int cellSize) {
  const int gridSide = kGridSize * cellSize;
  const int half = gridSide / 2;
  OwnedWindowLook look;
  look.className = "BoardEditorWindow";
  look.caption = "Board";
  look.position = {10, 10};
  look.outerWidth = gridSide;
  look.outerHeight = gridSide + kFrameAndButtons;
  look.background = SystemColor::Window;
  look.closeBox = false;
  look.buttons = {
      {BoardEditorWindow::kSaveId, "Save", {0, gridSide, half, kButtonHeight}, true},
      {BoardEditorWindow::kCancelId, "Cancel", {half, gridSide, half, kButtonHeight}, false}};
  return look;
}

}  // namespace

// --- The owner's side: one editor at a time, destroyed only once its handlers have returned

void GameWindow::OpenEditor() {
  if (EditorWin) return EditorWin->Raise();
  EditorWin = std::make_unique<BoardEditorWindow>(*this);
}

void GameWindow::EditorClosed() {
  if (EditorWin) Retire(std::move(EditorWin));
  if (!CreatingSet) return;
  CreatingSet = false;
  // At shutdown the set has been written and released already; nothing is reopened then.
  if (!ShuttingDown) OpenBoardSet();
  QuietOpen = false;
}

// --- The window

BoardEditorWindow::BoardEditorWindow(GameWindow& owner) : Owner(owner) {
  window_ = Owner.platform().window.CreateOwnedWindow(EditorSpec(Owner.CellSize), *this);
}

BoardEditorWindow::~BoardEditorWindow() {
  // Going with the game window: nothing must reach the owner from here on.
  closed_ = true;
  window_.reset();
}

std::optional<BoardEditorWindow::Cell> BoardEditorWindow::InteriorCellAt(Point at) const {
  const int size = Owner.CellSize;
  if (size <= 0 || at.x < 0 || at.y < 0) return std::nullopt;
  Cell cell{at.x / size, at.y / size};
  if (!InGrid(cell.x, cell.y) || IsBorderCell(cell.x, cell.y)) return std::nullopt;
  return cell;
}

void BoardEditorWindow::SetCell(Cell cell, std::int16_t code) {
  Owner.EditGrid[cell.x][cell.y] = code;
  if (window_ && !closed_)
    window_->ClientSurface().FillRect(CellRect(cell.x, cell.y, Owner.CellSize),
                                      code == Empty ? kWhite : kBlack);
}

void BoardEditorWindow::OnPaint(Surface& surface) {
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (Owner.EditGrid[x][y] != Empty) surface.FillRect(CellRect(x, y, Owner.CellSize), kBlack);
}

void BoardEditorWindow::OnLButtonDown(Point at) {
  Dragging = true;
  std::optional<Cell> cell = InteriorCellAt(at);
  if (!cell) return;
  // A wall starts an erasing drag; an empty cell, or one of any other code, a walling one.
  PaintValue = Owner.EditGrid[cell->x][cell->y] == Wall ? Empty : Wall;
  SetCell(*cell, PaintValue);
}

void BoardEditorWindow::OnMouseMove(Point at) {
  // The buttons are not consulted: a release outside the window was never seen.
  if (!Dragging) return;
  if (std::optional<Cell> cell = InteriorCellAt(at)) SetCell(*cell, PaintValue);
}

void BoardEditorWindow::OnLButtonUp(Point) {
  Dragging = false;
}

void BoardEditorWindow::OnButton(int id) {
  if (id == kSaveId) SaveBoard();
  if (id == kCancelId) CancelEdit();
}

void BoardEditorWindow::SaveBoard() {
  GameWindow& g = Owner;
  // The board in play is the playfield itself: its snake and apples would be overwritten.
  if (g.InGame && g.CurrentBoard != nullptr && g.CurrentBoard->Number == g.EditNumber) {
    g.ShowError("Board " + std::to_string(g.EditNumber) +
                    " is being played. Stop the game before saving it.",
                "WyrmPath Error Message");
    return;
  }
  Board* board = g.Boards.FindNumber(g.EditNumber);
  if (board != nullptr)
    board->Grid = g.EditGrid;
  else
    board = g.Boards.AddBoardToSet(std::make_unique<Board>(g.EditNumber, g.EditGrid));
  // During a game the window keeps showing the board in play, which has not changed.
  if (!g.InGame) {
    g.ShownBoard = board;
    g.RepaintWindow();
  }
  bool written = g.BoardSetChanged();
  if (g.CreatingSet) {
    // Unwritten, the new set would not open: the editor stays for another try or a Cancel.
    if (!written) return;
    g.QuietOpen = true;
  }
  Close();
}

void BoardEditorWindow::CancelEdit() {
  Owner.platform().dialogs.Beep();
  Close();
}

void BoardEditorWindow::Raise() {
  if (window_ && !closed_) window_->Raise();
}

void BoardEditorWindow::Close() {
  if (window_ && !closed_) window_->Close();
}

void BoardEditorWindow::OnClosed() {
  if (closed_) return;
  closed_ = true;
  Owner.EditorClosed();
}

}  // namespace wyrm
