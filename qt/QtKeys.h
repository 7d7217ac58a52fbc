// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "platform/Keys.h"

namespace wyrm {

// Our key for a Qt key, as the keyboard layout produces it (the key's character, not where it
// sits on the board: Z on a French keyboard is Z wherever it is); none for a key we do not
// name. The keypad's arrows and digits are the arrows and digits.
std::optional<Key> GameKeyOf(int qtKey);

}  // namespace wyrm
