// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"
#include "game/PlayView.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "ui/Layout.h"
#include "ui/SpokenState.h"

namespace wyrm {

enum class LifeIcon : std::uint8_t { Shown, Erased };

// The game as the player sees and hears it in the game window: the view the rules report
// to. It owns the screen's layout and the panel font, reads the game (never writes it), and
// draws on the window's surface exactly what the rules say changed; a whole repaint draws
// everything again. It also gives a screen reader the panel in words. The game window owns
// it beside the game.
class PlayScreen : public PlayView {
 public:
  PlayScreen(const Game& game, const Platform& platform);
  PlayScreen(const PlayScreen&) = delete;
  PlayScreen& operator=(const PlayScreen&) = delete;

  // --- The window's size and a whole repaint (ui/Paint.cpp)
  // The window's outer size (menu bar included) at a normal size; the layout keeps it.
  void Resize(int outerWidth, int outerHeight);
  // The window's outer size full screen, which the layout follows in place of the recorded
  // size while it lasts; the recorded size stays for the window's return.
  void FullScreen(int outerWidth, int outerHeight);
  // Out of full screen: the layout follows the recorded size again.
  void LeaveFullScreen() { fullScreen_.reset(); }
  // The cell size and the panel's place for the recorded window size, or the full-screen
  // window's, as a paint begins.
  void LayOut();
  // Draws the panel and the board shown; true when there was a board to draw, the timer bar
  // shown full with it.
  bool Paint();
  // Invalidates the whole client area with erasing and repaints it at once.
  void RepaintWindow();
  // The panel font the window starts with.
  void ResetPanelFont();

  // --- Drawing (ui/PlayScreen.cpp, ui/PanelLines.cpp)
  // A cell's square: the apple sprite, black for a wall, white for anything else.
  void DrawCell(int column, int row, CellCode code);
  // A life in reserve: a snake three cells tall facing up, or its place blanked.
  void DrawLifeIcon(int x, int y, LifeIcon icon);
  void DrawTimerBar();
  void EraseBarStrip();
  void ShowSetName();
  void ShowBoardCount();
  void ShowLevel();
  void ShowTopScore() override;
  void ShowScore() override;
  void ShowTime() override;
  // The panel's line that says a replay is being watched, drawn now and at every repaint;
  // empty for none (the next repaint erases it).
  void ShowReplay(std::string text);

  // --- What the rules report (ui/PlayScreen.cpp)
  void CellChanged(int x, int y, CellCode code) override;
  void SnakeBorn(int x, int y) override;
  void HeadMoved(const SnakeSegment& head, const SnakeSegment& neck,
                 std::int32_t gameTime) override;
  void TailMoved(const SnakeSegment& tail, std::int32_t gameTime) override;
  void AppleIconChanged(int n, bool shown) override;
  void TimerBarFull() override;
  void TimerBarShrunk() override;
  void AppleEaten() override;

  // --- Heard by a screen reader (ui/SpokenState.cpp)
  // Gives the view the panel's state in words when it changed in a way worth saying.
  void SayState();
  // A board began: said again even when nothing else a player hears changed.
  void BoardBegun() { ++boardsBegun_; }

  const ScreenLayout& layout() const { return layout_; }
  const FontDescription& panelFont() const { return panelFont_; }

 private:
  void DrawLine(int row, std::string_view text, int right);

  const Game& game_;
  Surface& surface_;
  WindowHost& window_;
  Dialogs& dialogs_;
  ScreenLayout layout_;
  struct OuterSize {
    std::int16_t width, height;
  };
  std::optional<OuterSize> fullScreen_;
  FontDescription panelFont_;
  // What the view last said, and the boards begun so far.
  std::optional<SpokenState> said_;
  std::string replayLine_;
  int boardsBegun_ = 0;
};

}  // namespace wyrm
