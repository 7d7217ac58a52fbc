// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "boards/Board.h"

namespace wyrm {

// The strokes painted in one board editor, to take them back and do them again. A stroke is
// every cell change from a press of the button to its release or to the next press (a
// release outside the window is never seen). A stroke that changes no cell is no stroke. A
// new stroke drops whatever was taken back.
class EditHistory {
 public:
  struct CellPaint {
    GridCell cell;
    CellCode code = CellCode::Empty;
  };

  // A press: the stroke under way, if any, ends and a new one begins.
  void BeginStroke();
  // A cell of the stroke under way goes from `before` to `after`; outside a stroke, nothing.
  void Record(GridCell cell, CellCode before, CellCode after);
  // The release: the stroke under way ends.
  void EndStroke();

  // Takes back the last stroke (the one under way ends first) and returns the codes to put
  // back, in order; empty when there is nothing to take back.
  std::vector<CellPaint> Undo();
  // Does the last stroke taken back again and returns the codes to paint, in order; empty
  // when nothing was taken back since the last stroke.
  std::vector<CellPaint> Redo();

 private:
  struct Change {
    GridCell cell;
    CellCode before = CellCode::Empty;
    CellCode after = CellCode::Empty;
  };
  using Stroke = std::vector<Change>;

  std::vector<Stroke> done_;
  std::vector<Stroke> undone_;
  bool underWay_ = false;  // a press has begun a stroke that has not ended yet
  bool recorded_ = false;  // the stroke under way is done_.back()
};

}  // namespace wyrm
