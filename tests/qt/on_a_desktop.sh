#!/bin/sh

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt test program on a desktop of its own: a virtual X server, the openbox window manager
# and the accessibility bus, so that which window is active and what a screen reader is told
# come from a real session, not from the offscreen platform.
#   on_a_desktop.sh AT-SPI-BUS-LAUNCHER PROGRAM [ARGUMENT...]
set -eu
if [ "${WYRM_ON_A_DESKTOP:-}" != inside ]; then
  export WYRM_ON_A_DESKTOP=inside
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh "$0" "$@"
fi
launcher=$1
shift
openbox >/dev/null 2>&1 &
wm=$!
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $wm $bus 2>/dev/null' EXIT
# The window manager is there once it names itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  [ $tries -lt 100 ] || { echo "on_a_desktop.sh: openbox did not start" >&2; exit 1; }
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  WYRM_TEST_ACCESSIBILITY_BUS=1 "$@"
