#!/bin/sh
# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the Qt tests named by the gtest filter $2 on an X server of their own with a desktop
# accessibility bus, as a screen reader's session has one, so that they see the change events
# the offscreen platform never hands on. Exit 77 (skipped) where the tools are missing.
# Usage: on_the_bus.sh WYRM_QT_TESTS FILTER
set -u
tests=$1
filter=$2
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: no $launcher (at-spi2-core)"; exit 77; }

# Inside the session: the accessibility bus is started and named before the tests begin, as
# Qt enables itself only for a bus it finds running.
inner='
"$0" --launch-immediately &
bus=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; do
  tries=$((tries + 1))
  [ "$tries" -lt 50 ] || { echo "the accessibility bus did not start"; kill "$bus"; exit 1; }
  sleep 0.1
done
"$1" --gtest_filter="$2"
status=$?
kill "$bus" 2>/dev/null
exit $status
'
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WYRM_TEST_BUS=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c "$inner" "$launcher" "$tests" "$filter"
