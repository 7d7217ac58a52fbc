// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFileDialog;

namespace wyrm {

// Qt keeps file names as text and leaves out of its listings every name that is not valid
// UTF-8, such as a set copied from an old system in Latin-1. The game opens files by their
// bytes, so the file dialog gets a list of its own for them, kept to the folder it shows.

// The regular files in `folder` that `pattern` ("*.set") matches in any letter case and whose
// names Qt cannot hold, as their bytes, sorted.
std::vector<std::string> ByteNamedFiles(const std::string& folder, std::string_view pattern);

// Adds that list under the dialog's own, shown only while the folder holds such files. A
// file chosen there ends the dialog as accepted and its path, bytes as they are, goes into
// `chosen`.
void AddByteNamedFiles(QFileDialog& dialog, std::string pattern,
                       std::optional<std::string>& chosen);

}  // namespace wyrm
