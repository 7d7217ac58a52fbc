#!/bin/sh

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's command line: what --help lists is exactly what the game takes, and anything
# else is refused with a usage message on stderr and exit code 2 before the game starts.
# Usage: command_line_test.sh PATH_TO_WYRMPATH
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failed=0

fail() {
  echo "FAIL ($1): $2" >&2
  cat err out >&2
  failed=1
}

# run ARGS...: the game with no display, so one that wrongly went on stops at once (exit 1),
# or is stopped (exit 124) should it find a platform to start on.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$game" "$@" >out 2>err
  code=$?
}

# refused WHAT ARGS...: a usage error naming WHAT, and the game never started.
refused() {
  what=$1
  shift
  run "$@"
  if [ "$code" -ne 2 ] || [ -s out ] || [ "$(wc -l <err)" -ne 2 ] ||
    ! head -n 1 err | grep -qF "wyrmpath: $what" || ! grep -qx "Try 'wyrmpath --help'." err; then
    fail "$*" "exit $code"
  fi
  [ ! -e topScore.scr ] || fail "$*" "the game started and wrote its score table"
}

refused "unknown option --bogus" --bogus
refused "unknown option -x" -x
refused "unknown option --" -- standard.set
refused "unexpected argument file.set" file.set
refused "unexpected argument file.set" file.set --bogus
# Qt's own options are not the game's.
refused "unknown option -platform" -platform offscreen
# The session manager's restart option alone, without its value, is no exception.
refused "unknown option -session" -session
# A replay to watch is one file.
refused "--replay takes one replay file" --replay
refused "--replay takes one replay file" --replay a.wyrmreplay --replay b.wyrmreplay
refused "unexpected argument b.wyrmreplay" --replay a.wyrmreplay b.wyrmreplay

# --help lists the options, and every option it lists is taken (exit 0, text on stdout).
run --help
[ "$code" -eq 0 ] && [ ! -s err ] && head -n 1 out | grep -q '^Usage: wyrmpath' ||
  fail --help "exit $code"
listed=$(sed -n 's/^  \(-[^ ]*\( -[^ ]*\)*\)  .*/\1/p' out | tr -d ',')
# and the one that takes a file.
grep -q '^  --replay FILE  ' out || fail --help "lists no --replay FILE"
[ "$listed" = "$(printf '%s\n' '-h --help' --version)" ] || fail --help "lists: $listed"
for option in $listed; do
  run "$option"
  [ "$code" -eq 0 ] && [ -s out ] && [ ! -s err ] || fail "$option" "exit $code"
done
run --version
head -n 1 out | grep -q '^wyrmpath [0-9]' || fail --version "says: $(head -n 1 out)"
# Help and version answer whatever else stands beside them, as in wyrmset.
run --bogus --help
[ "$code" -eq 0 ] && head -n 1 out | grep -q '^Usage: wyrmpath' || fail "--bogus --help" "exit $code"
exit $failed
