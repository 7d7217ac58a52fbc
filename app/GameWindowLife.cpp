/*
 * Draws on the platform's window surface and sends error boxes and menu item states through the
 * same platform.
 */
#include "game/GameWindow.h"

#include "boards/BoardEditorWindow.h"
#include "scores/ScoreWindow.h"

namespace wyrm {

void GameWindow::OnSetUp() {}

void GameWindow::OnDestroy() {}

// The base is built before platform_ is, so it takes its surface from the parameter.
GameWindow::GameWindow(const Platform& platform)
    : WindowDC(platform.window.WindowSurface()), platform_(platform) {}

GameWindow::~GameWindow() = default;

void GameWindow::RetireClosedWindows() { retired_.clear(); }

void GameWindow::ShowError(std::string_view text, std::string_view caption) {
  platform_.dialogs.Beep();
  platform_.dialogs.MessageBox(text, caption, MessageButtons::Ok);
}

void GameWindow::EnableMenuItem(int commandId, bool enabled) {
  platform_.window.EnableMenuItem(commandId, enabled);
}

}  // namespace wyrm
