// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace wyrm {

// The set's short name: the last path component, split at "/" (and at "\", so a path from
// the game's old home still names its set), without anything from its first ".".
std::string SetNameOfPath(std::string_view path);

}  // namespace wyrm
