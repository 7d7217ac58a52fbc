#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OpenEditor() {}

void GameWindow::EditorClosed() {}

}  // namespace wyrm

#include "boards/BoardEditorWindow.h"

namespace wyrm {

BoardEditorWindow::BoardEditorWindow(GameWindow& owner) : Owner(owner) {}
BoardEditorWindow::~BoardEditorWindow() = default;
void BoardEditorWindow::OnPaint(Surface&) {}
void BoardEditorWindow::OnLButtonDown(Point) {}
void BoardEditorWindow::OnMouseMove(Point) {}
void BoardEditorWindow::OnLButtonUp(Point) {}
void BoardEditorWindow::OnButton(int) {}
void BoardEditorWindow::OnClosed() {}
void BoardEditorWindow::SaveBoard() {}
void BoardEditorWindow::CancelEdit() {}
void BoardEditorWindow::Raise() {}

}  // namespace wyrm
