#include "game/GameWindow.h"

namespace wyrm {

void GameWindow::OpenScoreWindow() {}

void GameWindow::ScoreWindowClosed(ScoreWindow*) {}

}  // namespace wyrm

#include "scores/ScoreWindow.h"

namespace wyrm {

ScoreWindow::ScoreWindow(GameWindow& owner) : Owner(owner) {}
ScoreWindow::~ScoreWindow() = default;
void ScoreWindow::OnPaint(Surface&) {}
void ScoreWindow::OnButton(int) {}
void ScoreWindow::OnClosed() {}
void ScoreWindow::ResetScores() {}
void ScoreWindow::Close() {}

}  // namespace wyrm
