#!/bin/sh
# The installed game as a desktop sees it. Usage: install_test.sh CHECK BUILD_DIR STAGE_DIR
#   stage          install the build into STAGE_DIR (cmake --install --prefix)
#   layout         every file in its place, the shipped set the one built and fully playable
#   launcher       the menu's launcher seeds the play folder once and starts the game in it
#   desktop_entry  desktop-file-validate on the entry (skipped when the tool is missing)
#   metainfo       appstreamcli validate --no-net on the metainfo (skipped likewise)
set -eu
check=$1 build=$2 stage=$3
skip=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need_tool() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIPPED: $1 is not installed (Debian package $2)"
    exit $skip
  fi
}

case $check in
stage)
  rm -rf "$stage"
  cmake --install "$build" --prefix "$stage"
  ;;
layout)
  for f in bin/wyrmpath bin/wyrmset bin/wyrmpath-play; do
    [ -x "$stage/$f" ] || fail "$f is missing or not executable"
  done
  for f in share/wyrmpath/standard.set share/applications/wyrmpath.desktop \
    share/metainfo/io.github.wyrmpath.WyrmPath.metainfo.xml share/man/man6/wyrmpath.6 \
    share/man/man6/wyrmset.6 share/icons/hicolor/scalable/apps/wyrmpath.svg; do
    [ -s "$stage/$f" ] || fail "$f is missing or empty"
  done
  for size in 16 22 24 32 48 64 128 256; do
    png="$stage/share/icons/hicolor/${size}x${size}/apps/wyrmpath.png"
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    side="0 0 $((size / 256)) $((size % 256))"
    [ "$dims" = "$side $side" ] || fail "${size}x${size} icon has the header $dims"
  done
  cmp "$build/resources/standard.set" "$stage/share/wyrmpath/standard.set" ||
    fail "the installed set is not the one built"
  "$stage/bin/wyrmset" check "$stage/share/wyrmpath/standard.set" ||
    fail "the installed set does not pass wyrmset check"
  grep -q '^Exec=wyrmpath-play$' "$stage/share/applications/wyrmpath.desktop" ||
    fail "the desktop entry does not start the launcher"
  ;;
launcher)
  # The real launcher beside a stand-in game that only says where and how it was started.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/prefix/bin" "$tmp/prefix/share/wyrmpath"
  cp "$stage/bin/wyrmpath-play" "$tmp/prefix/bin/"
  printf 'shipped' >"$tmp/prefix/share/wyrmpath/standard.set"
  printf '#!/bin/sh\npwd\necho "$@"\n' >"$tmp/prefix/bin/wyrmpath"
  chmod +x "$tmp/prefix/bin/wyrmpath"
  folder="$tmp/data/wyrmpath"

  out=$(XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" one)
  [ "$out" = "$(printf '%s\none' "$folder")" ] || fail "game started as: $out"
  [ "$(cat "$folder/standard.set")" = shipped ] || fail "the play folder was not seeded"

  printf 'mine' >"$folder/standard.set"
  XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" >/dev/null
  [ "$(cat "$folder/standard.set")" = mine ] || fail "the player's own set was replaced"

  out=$(env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/prefix/bin/wyrmpath-play" | head -n 1)
  [ "$out" = "$tmp/home/.local/share/wyrmpath" ] || fail "without XDG_DATA_HOME started in $out"
  [ -s "$tmp/home/.local/share/wyrmpath/standard.set" ] || fail "the home play folder was not seeded"
  [ -z "$(ls -A "$folder" | grep -v '^standard.set$' || true)" ] || fail "left files behind"
  ;;
desktop_entry)
  need_tool desktop-file-validate desktop-file-utils
  desktop-file-validate "$stage/share/applications/wyrmpath.desktop"
  ;;
metainfo)
  need_tool appstreamcli appstream
  appstreamcli validate --no-net "$stage/share/metainfo/io.github.wyrmpath.WyrmPath.metainfo.xml"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
