#!/bin/sh
# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program started with a hand-edited preferences file holding a bad line: it starts
# all the same and says so in exactly one line on standard error, naming the file and line.
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/wyrmpath" "$dir/play"
printf '# mine\nturns = sideways\n' >"$dir/config/wyrmpath/wyrmpath.conf"
cd "$dir/play" || exit 1
# In English, whatever the shell's language.
LANGUAGE= LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=offscreen "$game" 2>"$dir/err" &
pid=$!
# The warnings come as it starts, once it ends in order on a signal; at most 20 s on a loaded
# machine.
i=0
while ! grep -q 'wyrmpath.conf' "$dir/err" && kill -0 $pid 2>/dev/null && [ $i -lt 200 ]; do
  sleep 0.1
  i=$((i + 1))
done
kill -TERM $pid
wait $pid
status=$?
[ $status -eq 0 ] || { echo "exit status $status"; cat "$dir/err"; exit 1; }
lines=$(grep -c 'wyrmpath.conf' "$dir/err")
expected="wyrmpath: $dir/config/wyrmpath/wyrmpath.conf: line 2: turns is immediate or queued, not 'sideways': immediate is used"
[ "$lines" -eq 1 ] && grep -qxF "$expected" "$dir/err" || {
  echo "expected the one line: $expected"
  echo "standard error was:"
  cat "$dir/err"
  exit 1
}
