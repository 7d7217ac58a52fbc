// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Layout.h"

#include <algorithm>

namespace wyrm {

std::int16_t ComputeCellSize(std::int16_t width, std::int16_t height) {
  // Integer division truncates toward zero, as the layout has always divided; a window
  // too small for one pixel per cell draws nothing rather than drawing inside out.
  int byHeight = (height - 40) / 30;
  int byWidth = width / 42;
  return static_cast<std::int16_t>(std::max(0, std::min(byHeight, byWidth)));
}

}  // namespace wyrm
