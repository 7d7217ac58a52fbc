// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// Raises the process's soft limit of open files to its hard limit, as far as the system
// lets it. The toolkit's file dialog, its threads and the sound each take descriptors; under
// a low soft limit (`ulimit -Sn`) one of them would run out and end the program. The game
// uses no select(), so descriptors above 1024 are no trouble. The program entry calls this
// first.
void RaiseOpenFileLimit();

// Ignores SIGXFSZ, which by default ends a process whose write passes the file-size limit
// (`ulimit -f`) with no word and its temporary file left behind. Ignored, the write fails
// with EFBIG instead, and the file store reports it as a full disk. Both programs call this
// first, for every file they write.
void IgnoreFileSizeSignal();

}  // namespace wyrm
