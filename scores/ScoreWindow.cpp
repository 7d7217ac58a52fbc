/*
 * Shows the top-score table in windows owned by the game window and carries out their Reset Scores
 * and Close buttons. OpenScoreWindow makes an object that creates its platform window and receives
 * that window's callbacks. Painting reads the owner's Scores directly, so a repaint is enough to
 * show a change. Closing arrives at OnClosed, which tells the owner once; the owner then retires
 * the object instead of destroying it on the spot.
 */
#include "scores/ScoreWindow.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "game/GameWindow.h"
#include "scores/ScoreTable.h"

namespace wyrm {
namespace {

// Six column widths make up the outer width, so the five columns leave a sixth of it free at the
// right.
constexpr int kColumnWidth = ScoreWindow::kOuterWidth / 6;
constexpr int kRowHeight = 20;
constexpr std::array<const char*, 5> kHeaders = {"Name", "Score", "Level", "Board", "Time"};

OwnedWindowLook ScoreWindowSpec() {
  OwnedWindowLook look;
  look.className = "ScoreWindow";
  look.caption = "TopScores";
  look.position = {100, 100};
  look.outerWidth = ScoreWindow::kOuterWidth;
  look.outerHeight = ScoreWindow::kOuterHeight;
  look.background = SystemColor::ScrollBar;
  look.closeBox = true;
  look.buttons = {{ScoreWindow::kResetId, "Reset Scores", {10, 230, 130, 40}, false},
                  {ScoreWindow::kCloseId, "Close", {160, 230, 130, 40}, true}};
  return look;
}

int ColumnCentre(int column) {
  return kColumnWidth / 2 + column * kColumnWidth;
}

template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  // The longest 32-bit number, -2147483648, takes 11 characters and a terminator, so the cells
  // fit; longer text would be cut off, not written past the end.
  char text[32];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The five cells of one entry. The time keeps all its digits, however many seconds it holds.
std::array<std::string, 5> EntryCells(const ScoreRecord& entry) {
  return {FieldText(entry.Name), Formatted("%10" PRId32, entry.Score),
          Formatted("%2d", static_cast<int>(entry.Level)),
          Formatted("%2d", static_cast<int>(entry.BoardNumber)),
          Formatted("%5" PRId32, entry.Time)};
}

}  // namespace

// --- The owner's side: every opening makes a further window

void GameWindow::OpenScoreWindow() {
  ScoreWindows.push_back(std::make_unique<ScoreWindow>(*this));
  // This pointer stays good when the vector grows: growth moves the unique_ptrs, not the windows
  // they own.
  ScoresWin = ScoreWindows.back().get();
}

void GameWindow::ScoreWindowClosed(ScoreWindow* window) {
  // Its own close handler is running: keep the object alive until that has returned.
  auto it = std::find_if(ScoreWindows.begin(), ScoreWindows.end(),
                         [window](const auto& open) { return open.get() == window; });
  if (it != ScoreWindows.end()) {
    Retire(std::move(*it));
    ScoreWindows.erase(it);
  }
  ScoresWin = nullptr;
}

// --- The window

ScoreWindow::ScoreWindow(GameWindow& owner) : Owner(owner) {
  window_ = Owner.platform().window.CreateOwnedWindow(ScoreWindowSpec(), *this);
}

ScoreWindow::~ScoreWindow() {
  // Going with the game window: nothing must reach the owner from here on.
  closed_ = true;
  window_.reset();
}

void ScoreWindow::OnPaint(Surface& surface) {
  for (int column = 0; column < 5; ++column)
    surface.DrawCenteredText({ColumnCentre(column), 0}, kHeaders[column], kRed);
  for (int i = 1; i <= kScoreEntries; ++i) {
    // Row 0 holds the headers, so entry i is drawn at y = 20 * i and read from index i - 1.
    auto cells = EntryCells(Owner.Scores[static_cast<std::size_t>(i - 1)]);
    for (int column = 0; column < 5; ++column)
      surface.DrawCenteredText({ColumnCentre(column), kRowHeight * i},
                               cells[static_cast<std::size_t>(column)], kRed);
  }
}

void ScoreWindow::OnButton(int id) {
  if (id == kResetId) ResetScores();
  if (id == kCloseId) Close();
}

void ScoreWindow::OnClosed() {
  if (closed_) return;
  // Set before the owner is told, so that a second close notice does nothing.
  closed_ = true;
  Owner.ScoreWindowClosed(this);
}

void ScoreWindow::ResetScores() {
  Owner.platform().dialogs.Beep();
  // Starts at index 1: the first entry survives a reset.
  for (std::size_t k = 1; k < Owner.Scores.size(); ++k) ClearScoreEntry(Owner.Scores[k]);
  if (window_ && !closed_) window_->Repaint();
  Owner.TopScore = 0;
  Owner.ScoreTableChanged();
}

void ScoreWindow::Close() {
  if (window_ && !closed_) window_->Close();
}

}  // namespace wyrm
