#!/bin/sh
# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every catalogue of po/LINGUAS against the texts the sources mark today: none missing, none
# untranslated or fuzzy, and each translation's places (%1, printf's %i) those of its English.
# Usage: catalogue_check.sh SOURCE_TREE WORK_DIR
set -eu
src=$1
work=$2
mkdir -p "$work"
sh "$src/po/extract" "$src" "$work/wyrmpath.pot"
status=0
for lang in $(grep -v '^#' "$src/po/LINGUAS"); do
  po="$src/po/$lang.po"
  # msgcmp counts an untranslated or fuzzy entry as missing.
  if ! msgcmp "$po" "$work/wyrmpath.pot" 2>"$work/$lang.cmp"; then
    echo "FAIL: $lang.po lacks translations of texts the sources show:" >&2
    cat "$work/$lang.cmp" >&2
    status=1
  fi
  if [ -n "$(msgattrib --only-fuzzy --no-obsolete "$po")" ]; then
    echo "FAIL: $lang.po holds fuzzy translations:" >&2
    msgattrib --only-fuzzy --no-obsolete "$po" >&2
    status=1
  fi
  # The places are checked with the template's word on which texts have them, whatever the
  # .po file's own flags say.
  msgmerge --quiet --no-fuzzy-matching "$po" "$work/wyrmpath.pot" -o "$work/$lang.merged.po"
  if ! msgfmt --check-format -o /dev/null "$work/$lang.merged.po" 2>"$work/$lang.fmt"; then
    echo "FAIL: $lang.po has places that do not match the English:" >&2
    cat "$work/$lang.fmt" >&2
    status=1
  fi
done
exit $status
