// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "ui/OwnedGameWindow.h"

namespace wyrm {

class GameWindow;

// A modeless window listing the ten entries of the owner's score table, with Reset Scores
// (which asks first) and Close. Every opening makes a further window; each paints the table
// afresh, and every open one is painted again when the table changes. The owner keeps it
// (GameWindow::ScoreWindows) and lets it go once it has closed.
class ScoreWindow : public OwnedGameWindow {
 public:
  static constexpr int kResetId = 500;
  static constexpr int kCloseId = 501;
  static constexpr int kOuterWidth = 300;
  static constexpr int kOuterHeight = 300;

  // Creates and shows the platform window at once.
  explicit ScoreWindow(GameWindow& owner);

  void OnPaint(Surface& surface) override;
  void OnLeftButtonPressed(Point) override {}
  void OnMouseMove(Point) override {}
  void OnLeftButtonReleased(Point) override {}
  void OnButton(int id) override;

  void ResetScores();
  // Paints the table afresh, as it is now.
  void Repaint();

  GameWindow& Owner;

 private:
  void Closed() override;
};

}  // namespace wyrm
