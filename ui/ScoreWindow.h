// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/WindowHost.h"
#include "ui/OwnedGameWindow.h"

namespace wyrm {

class ScoreBook;
class ScoreWindows;

// A modeless window listing the ten entries of the score book's table, with Reset Scores
// (which asks first) and Close. Each paints the table afresh, and every open one is painted
// again when the table changes. The set of open windows (ui/ScoreWindows.h) keeps it and lets
// it go once it has closed.
class ScoreWindow : public OwnedGameWindow {
 public:
  static constexpr int kResetId = 500;
  static constexpr int kCloseId = 501;
  static constexpr int kOuterWidth = 300;
  static constexpr int kOuterHeight = 300;
  // The two buttons under the list, which keep their size: a translation must fit them.
  static constexpr Rect kResetRect{10, 230, 130, 40};
  static constexpr Rect kCloseRect{160, 230, 130, 40};
  // The list's colours are the window's own, the same under every desktop theme: red on
  // white, a red deep enough to be read at 6.5 : 1 (a pure red gives 4 : 1 on white, and
  // under a dark theme's grey far less).
  static constexpr Rgb kBackground = kWhite;
  static constexpr Rgb kTextColor{192, 0, 0};

  // Creates and shows the platform window at once.
  ScoreWindow(WindowHost& host, Dialogs& dialogs, ScoreBook& book, ScoreWindows& owner);

  void OnPaint(Surface& surface) override;
  void OnLeftButtonPressed(Point) override {}
  void OnMouseMove(Point) override {}
  void OnLeftButtonReleased(Point) override {}
  void OnButton(int id) override;

  void ResetScores();
  // Paints the table afresh, as it is now.
  void Repaint();

 private:
  void Closed() override;

  Dialogs& dialogs_;
  ScoreBook& book_;
  ScoreWindows& owner_;
};

}  // namespace wyrm
