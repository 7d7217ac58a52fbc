#!/bin/sh

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game started where it cannot reach a display: one line on stderr, nothing on stdout,
# exit code 1, whatever the reason. Usage: no_display_test.sh PATH_TO_WYRMPATH
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failed=0

# try NAME ENV...: runs the game with only the named display settings.
try() {
  name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" >out 2>err
  code=$?
  lines=$(wc -l <err)
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s out ] || ! grep -q '^wyrmpath: ' err; then
    echo "FAIL ($name): exit $code, $lines lines on stderr:" >&2
    cat err out >&2
    failed=1
  fi
  # It never got as far as the game's files.
  if [ -e topScore.scr ]; then
    echo "FAIL ($name): the score table was written" >&2
    failed=1
  fi
}

try "no display set"
try "an empty DISPLAY" DISPLAY=
# Display 99999 would listen on no port and has no socket here.
[ -e /tmp/.X11-unix/X99999 ] || try "a display with no server" DISPLAY=:99999
try "a Wayland socket that is not there" WAYLAND_DISPLAY=wyrmpath-nowhere-$$
try "a window system Qt does not have" QT_QPA_PLATFORM=wyrmpath-nonesuch
exit $failed
