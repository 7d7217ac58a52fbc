#!/usr/bin/env bash

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures (once) and builds the game and its tests in build/, or in the folder WYRM_BUILD
# names (CI keeps its own, see .ci/run). JOBS limits the jobs at once (every core by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$root" && realpath -m -- "${WYRM_BUILD:-build}")"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" ${JOBS:+-j "$JOBS"}
