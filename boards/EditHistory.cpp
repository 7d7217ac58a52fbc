// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/EditHistory.h"

#include <algorithm>

namespace wyrm {

// Strokes live on two stacks, done and taken back, and Undo and Redo move whole strokes between
// them. A stroke joins the done stack only at its first real change, so a press that paints
// nothing leaves both stacks as they were. Undo and Redo end the stroke under way first.
void EditHistory::BeginStroke() {
  EndStroke();
  underWay_ = true;
}

void EditHistory::Record(GridCell cell, CellCode before, CellCode after) {
  if (!underWay_ || before == after) return;
  // The first real change makes the stroke count, and only then is the redo list gone.
  if (!recorded_) {
    done_.emplace_back();
    undone_.clear();
    recorded_ = true;
  }
  Stroke& stroke = done_.back();
  // A cell appears once per stroke: it keeps its first `before` and takes the latest `after`, so 0
  // to 2 and then 2 to 1 is stored as 0 to 1.
  auto same = std::find_if(stroke.begin(), stroke.end(),
                           [cell](const Change& c) { return c.cell == cell; });
  if (same != stroke.end())
    same->after = after;
  else
    stroke.push_back({cell, before, after});
}

void EditHistory::EndStroke() {
  underWay_ = false;
  recorded_ = false;
}

std::vector<EditHistory::CellPaint> EditHistory::Undo() {
  EndStroke();
  if (done_.empty()) return {};
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  std::vector<CellPaint> back;
  for (auto c = undone_.back().rbegin(); c != undone_.back().rend(); ++c)
    back.push_back({c->cell, c->before});
  return back;
}

std::vector<EditHistory::CellPaint> EditHistory::Redo() {
  EndStroke();
  if (undone_.empty()) return {};
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  std::vector<CellPaint> again;
  for (const Change& c : done_.back()) again.push_back({c.cell, c.after});
  return again;
}

}  // namespace wyrm
