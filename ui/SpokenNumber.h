// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace wyrm {

// A number of a dialog as its arrow buttons say it to a screen reader ("board 2"), with the
// end the arrows stop at when it stands there ("board 100, the last"), so a press that
// changes nothing says why.
inline std::string SpokenNumber(std::string_view what, int value, int highest) {
  std::string words = std::string(what) + " " + std::to_string(value);
  if (value == 1) words += ", the first";
  if (value == highest) words += ", the last";
  return words;
}

}  // namespace wyrm
