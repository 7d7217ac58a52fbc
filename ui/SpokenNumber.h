// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "posix/Format.h"
#include "posix/Translation.h"

namespace wyrm {

// A number of a dialog as its arrow buttons say it to a screen reader ("board 2"), with the
// end the arrows stop at when it stands there ("board 100, the last"), so a press that
// changes nothing says why. `what` is the number's words in English, "board %1", marked for the
// catalogue where it is written.
inline std::string SpokenNumber(std::string_view what, int value, int highest) {
  std::string words = Format(Tr(what), value);
  if (value == 1) words += ", " + Tr("the first");
  if (value == highest) words += ", " + Tr("the last");
  return words;
}

}  // namespace wyrm
