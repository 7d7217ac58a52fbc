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
# As in any desktop session: without it Qt's Wayland plugin complains in a line of its own.
mkdir -m 700 run

# try NAME ENV...: runs the game with only the named display settings.
try() {
  name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folder/run" "$@" "$game" \
    >out 2>err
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

# A Wayland-only session: without Qt's Wayland plugin the line names the package that brings
# it, and says nothing of it when the plugin is there (then the display is what is wrong).
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
if [ -n "$plugins" ] && [ -d "$plugins/platforms" ]; then
  for session in "WAYLAND_DISPLAY=wyrmpath-nowhere-$$" "QT_QPA_PLATFORM=wayland"; do
    try "$session, checked for the plugin" "$session"
    if ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1; then
      grep -q qt6-wayland err && { echo "FAIL ($session): blames the plugin: $(cat err)" >&2; failed=1; }
    else
      grep -q "Wayland platform plugin is not installed; install the package qt6-wayland" err ||
        { echo "FAIL ($session): does not name the missing plugin: $(cat err)" >&2; failed=1; }
    fi
  done
  # With an X display named beside it, the X display is the one to blame.
  [ -e /tmp/.X11-unix/X99999 ] || {
    try "X and Wayland" DISPLAY=:99999 WAYLAND_DISPLAY=wyrmpath-nowhere-$$
    grep -q 'cannot open the display ":99999"' err ||
      { echo "FAIL (X and Wayland): $(cat err)" >&2; failed=1; }
  }
fi
exit $failed
