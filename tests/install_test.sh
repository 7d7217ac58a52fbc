#!/bin/sh

# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game as a desktop sees it. Usage: install_test.sh CHECK BUILD_DIR STAGE_DIR
#   stage          install the build into STAGE_DIR (cmake --install --prefix)
#   layout         every file in its place, the shipped set the one built and fully playable
#   launcher       the menu's launcher seeds the play folder once and starts the game in it,
#                  leaves the set in any letter case and a link that leads nowhere alone,
#                  finds the folder by the XDG rules, and stops in one line without one
#   desktop_entry  desktop-file-validate on the entry (skipped when the tool is missing)
#   metainfo       appstreamcli validate --no-net on the metainfo (skipped likewise)
#   compose        appstreamcli compose on the installed tree finds the icon, the release and
#                  the content rating of the application id (skipped likewise)
#   window_class   the game's window on an X server carries the id in its class (skipped
#                  without xvfb-run and x11-utils)
# The Debian package (skipped when dpkg's tools are missing), STAGE_DIR being its folder here:
#   deb            dpkg-buildpackage -us -uc -b on a copy of the source tree in STAGE_DIR/src
#   deb_tests      that build ran the project's tests, all passing, and none of those that
#                  need more than the build tree
#   deb_nocheck    with nocheck (the build option and the build profile) a build on another
#                  copy, in STAGE_DIR/nocheck, makes the package without building or running
#                  any test
#   deb_files      it is named and laid out as a Debian game, holds all the game needs, and
#                  its changelog and metainfo name its version
#   deb_play       unpacked into a throwaway root, the package's autopkgtest passes: the desktop
#                  entry's command starts the installed game offscreen in a fresh play folder,
#                  seeded with the shipped set, which ends on SIGTERM with status 0, all
#                  written; and the shipped set passes wyrmset check
#   deb_lintian    lintian finds no error in the package nor in the source package, and the
#                  README explains every note left, down to the pedantic and experimental ones
set -eu
check=$1 build=$2 stage=$3
skip=77
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# The application id, as the metainfo gives it: the desktop entry and the icon carry it.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$source_dir"/data/*.metainfo.xml)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The one package in STAGE_DIR, named wyrmpath_VERSION-REVISION_ARCH.deb.
package() {
  need_tool dpkg-deb dpkg
  version=$("$build/wyrmpath" --version | sed -n '1s/^wyrmpath //p')
  deb=$(ls "$stage"/wyrmpath_"$version"-*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1)
  [ -s "$deb" ] || fail "no wyrmpath_$version-*.deb in $stage: $(ls "$stage")"
}

# A copy of the source tree in $1/src without any build folder in it (so the tree itself stays
# clean), and the upstream tarball beside it: the tree without debian/.
copy_source() {
  rm -rf "$1"
  mkdir -p "$1/src"
  for entry in "$source_dir"/* "$source_dir"/.reuse; do
    [ -e "$entry/CMakeCache.txt" ] || cp -a -- "$entry" "$1/src/"
  done
  package_version=$(dpkg-parsechangelog -l "$1/src/debian/changelog" -S Version)
  tar -C "$1/src" --exclude=./debian --transform "s,^\.,wyrmpath-${package_version%-*}," \
    -cJf "$1/wyrmpath_${package_version%-*}.orig.tar.xz" .
}

need_deb_tools() {
  need_tool dpkg-buildpackage dpkg-dev
  need_tool dh debhelper
  need_tool dpkg-shlibdeps dpkg-dev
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
  for f in share/wyrmpath/standard.set share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/wyrmpath.6 \
    share/man/man6/wyrmset.6 share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$stage/$f" ] || fail "$f is missing or empty"
  done
  for size in 16 22 24 32 48 64 128 256; do
    png="$stage/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    side="0 0 $((size / 256)) $((size % 256))"
    [ "$dims" = "$side $side" ] || fail "${size}x${size} icon has the header $dims"
  done
  cmp "$build/resources/standard.set" "$stage/share/wyrmpath/standard.set" ||
    fail "the installed set is not the one built"
  # Each language of po/LINGUAS: its catalogue, and its words in the desktop entry and metainfo.
  for lang in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    [ -s "$stage/share/locale/$lang/LC_MESSAGES/wyrmpath.mo" ] || fail "no $lang catalogue"
    grep -q "^Comment\[$lang\]=" "$stage/share/applications/$id.desktop" ||
      fail "the desktop entry has no $lang comment"
    grep -q "<summary xml:lang=\"$lang\">" "$stage/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo has no $lang summary"
  done
  "$stage/bin/wyrmset" check "$stage/share/wyrmpath/standard.set" ||
    fail "the installed set does not pass wyrmset check"
  grep -q '^Exec=wyrmpath-play$' "$stage/share/applications/$id.desktop" ||
    fail "the desktop entry does not start the launcher"
  # Named after the application id: the entry's icon and window class, the metainfo's entry.
  for line in "Icon=$id" "StartupWMClass=$id"; do
    grep -qx "$line" "$stage/share/applications/$id.desktop" || fail "the desktop entry lacks $line"
  done
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$stage/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"
  for f in share/man/man6/wyrmpath-play.6 share/doc/wyrmpath/copyright \
    share/doc/wyrmpath/changelog; do
    [ -s "$stage/$f" ] || fail "$f is missing or empty"
  done
  "$stage/bin/wyrmpath" --version | grep -q "GNU GPL version 3 or later" ||
    fail "wyrmpath --version does not name the licence"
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
  # A replay is the one where the player named it, wherever the game starts.
  mkdir "$tmp/here"
  out=$(cd "$tmp/here" && XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" \
    --replay game.wyrmreplay --replay /abs.wyrmreplay)
  [ "$out" = "$(printf '%s\n--replay %s --replay /abs.wyrmreplay' "$folder" \
    "$tmp/here/game.wyrmreplay")" ] || fail "a replay given as: $out"
  rmdir "$tmp/here"

  printf 'mine' >"$folder/standard.set"
  XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" >/dev/null
  [ "$(cat "$folder/standard.set")" = mine ] || fail "the player's own set was replaced"
  # A link to a set on a drive not mounted now stays as it is, for the game to say so.
  rm "$folder/standard.set"
  ln -s "$tmp/unmounted/sets/standard.set" "$folder/standard.set"
  XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" >/dev/null
  [ -L "$folder/standard.set" ] && [ ! -e "$tmp/unmounted" ] &&
    [ "$(readlink "$folder/standard.set")" = "$tmp/unmounted/sets/standard.set" ] ||
    fail "the link that leads nowhere became: $(ls -l "$folder/standard.set")"
  # The game's set "standard" in another letter case is the player's set as well.
  rm "$folder/standard.set"
  printf 'mine' >"$folder/standard.SET"
  XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" >/dev/null
  [ "$(ls "$folder")" = standard.SET ] || fail "beside standard.SET the folder holds: $(ls "$folder")"
  rm "$folder/standard.SET"

  out=$(env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/prefix/bin/wyrmpath-play" | head -n 1)
  [ "$out" = "$tmp/home/.local/share/wyrmpath" ] || fail "without XDG_DATA_HOME started in $out"
  [ -s "$tmp/home/.local/share/wyrmpath/standard.set" ] || fail "the home play folder was not seeded"
  [ -z "$(ls -A "$folder" | grep -v '^standard.set$' || true)" ] || fail "left files behind"

  # The XDG rules: a relative XDG_DATA_HOME is ignored, even one that looks like an option.
  mkdir "$tmp/cwd"
  for relative in data -n --help; do
    out=$(cd "$tmp/cwd" && XDG_DATA_HOME=$relative HOME="$tmp/home" "$tmp/prefix/bin/wyrmpath-play" 2>&1 |
      head -n 1)
    [ "$out" = "$tmp/home/.local/share/wyrmpath" ] ||
      fail "with XDG_DATA_HOME=$relative started as: $out"
  done
  [ -z "$(ls -A "$tmp/cwd")" ] || fail "a relative XDG_DATA_HOME made $(ls -A "$tmp/cwd")"
  # A folder whose name starts with a dash is a folder all the same.
  out=$(XDG_DATA_HOME="$tmp/-n" "$tmp/prefix/bin/wyrmpath-play" 2>&1 | head -n 1)
  [ "$out" = "$tmp/-n/wyrmpath" ] && [ -s "$tmp/-n/wyrmpath/standard.set" ] ||
    fail "with XDG_DATA_HOME=$tmp/-n: $out"
  # An absolute XDG_DATA_HOME needs no HOME.
  out=$(env -u HOME XDG_DATA_HOME="$tmp/data" "$tmp/prefix/bin/wyrmpath-play" 2>&1 | head -n 1)
  [ "$out" = "$folder" ] || fail "without HOME started as: $out"

  # With neither usable, one line that says which, exit 1, and the game is not started.
  for case in "env -u HOME -u XDG_DATA_HOME" "env -u HOME XDG_DATA_HOME=data" \
    "env HOME= XDG_DATA_HOME=" "env -u XDG_DATA_HOME HOME=home"; do
    code=0
    (cd "$tmp/cwd" && $case "$tmp/prefix/bin/wyrmpath-play" >"$tmp/out" 2>"$tmp/err") || code=$?
    [ "$code" -eq 1 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] &&
      grep -q '^wyrmpath-play: HOME .* no play folder' "$tmp/err" ||
      fail "$case: exit $code, said: $(cat "$tmp/err" "$tmp/out")"
  done
  [ -z "$(ls -A "$tmp/cwd")" ] || fail "without a play folder made $(ls -A "$tmp/cwd")"
  ;;
desktop_entry)
  need_tool desktop-file-validate desktop-file-utils
  desktop-file-validate "$stage/share/applications/$id.desktop"
  ;;
metainfo)
  need_tool appstreamcli appstream
  appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml"
  ;;
compose)
  # What a software centre gets from the installed tree: the catalogue entry of the id with
  # its icon, its latest release and its content rating.
  need_tool appstreamcli appstream
  appstreamcli compose --help >/dev/null 2>&1 ||
    { echo "SKIPPED: appstreamcli compose is not installed (Debian package appstream-compose)"; exit $skip; }
  version=$("$build/wyrmpath" --version | sed -n '1s/^wyrmpath //p')
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  appstreamcli compose --no-net --origin=wyrmpath --prefix=/ --result-root="$tmp/out" \
    --hints-dir="$tmp/hints" "$stage" >"$tmp/log" 2>&1 || fail "compose: $(cat "$tmp/log")"
  catalogue=$(zcat "$tmp/out/share/swcatalog/xml/wyrmpath.xml.gz")
  hints=$(cat "$tmp/hints/wyrmpath.hints.yaml" 2>/dev/null | sed -n '/^- Unit:/,$p')
  echo "$catalogue" | grep -q "<id>$id</id>" || fail "no component $id in: $catalogue $hints"
  echo "$catalogue" | grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" ||
    fail "the component does not launch $id.desktop: $catalogue"
  for size in 48 64 128; do
    echo "$catalogue" | grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" ||
      fail "no ${size}x$size icon in the catalogue: $catalogue $hints"
    [ -s "$tmp/out/share/swcatalog/icons/wyrmpath/${size}x$size/$id.png" ] ||
      fail "no ${size}x$size icon cached"
  done
  echo "$catalogue" | grep -q "<release type=\"stable\" version=\"$version\"" ||
    fail "no release $version in the catalogue: $catalogue"
  echo "$catalogue" | grep -q '<content_rating type="oars-1.1"' ||
    fail "no content rating in the catalogue: $catalogue"
  # A hint of the error kind means a software centre would leave the game out. The hints file
  # first defines every tag with its severity, then lists the tags given to this tree.
  errors=$(awk '/^- Tag: /{tag=$3} /^  Severity: error/{bad[tag]=1}
    /^- Unit: /{unit=1} unit && /^ *- tag: / && bad[$3]{print $3}' "$tmp/hints/wyrmpath.hints.yaml")
  [ -z "$errors" ] || fail "compose gives the errors $errors"
  ;;
window_class)
  # On an X server the game's window names the application id as its class's instance,
  # which the desktop matches with the desktop entry (and its StartupWMClass).
  need_tool xvfb-run xvfb
  need_tool xwininfo x11-utils
  need_tool xprop x11-utils
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp "$stage/share/wyrmpath/standard.set" "$tmp/"
  cat >"$tmp/look.sh" <<'LOOK'
cd "$1" || exit 1
"$2" >game.log 2>&1 &
game=$!
for _ in $(seq 100); do
  for w in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xprop -id "$w" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p'
  done >classes
  [ -s classes ] && break
  sleep 0.1
done
kill "$game"
LOOK
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u RESOURCE_NAME XDG_RUNTIME_DIR="$tmp" \
    xvfb-run -a sh "$tmp/look.sh" "$tmp" "$(cd "$stage/bin" && pwd)/wyrmpath"
  grep -qx "\"$id\", \"[^\"]*\"" "$tmp/classes" ||
    fail "the window class is $(cat "$tmp/classes"), not $id: $(cat "$tmp/game.log")"
  ;;
deb)
  # As a distribution builds it: dpkg-buildpackage on a copy of the source tree (so the tree
  # itself stays clean), without any build folder in it.
  need_deb_tools
  copy_source "$stage"
  # The source package too, from the pristine copy, for lintian to see debian/ as the archive
  # would.
  (cd "$stage" && dpkg-source -b src >"$stage/source.log" 2>&1) || fail "dpkg-source: $(cat "$stage/source.log")"
  cd "$stage/src"
  DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=${JOBS:-$(nproc)}} \
    dpkg-buildpackage -us -uc -b >"$stage/build.log" 2>&1 || fail "dpkg-buildpackage: $(tail -n 40 "$stage/build.log")"
  ;;
deb_tests)
  # CTest's summary in the build's log, and the names of the tests it ran.
  [ -s "$stage/build.log" ] || fail "no build log in $stage"
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$stage/build.log" || true)
  echo "$summary" | grep -qE '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' ||
    fail "the package build ran no tests, or not all passed: ${summary:-no summary}"
  ran=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*/\1/p' "$stage/build.log")
  # Of each kind: on the test double, on Qt's offscreen platform, the fuzzers' findings, the
  # layers.
  for kind in Wyrmset ArtShots FuzzReplay Layers; do
    echo "$ran" | grep -q "^$kind\." || fail "the package build ran no $kind test"
  done
  outside=$(echo "$ran" | grep -E '^(install\.|Soak\.|QtSpokenChangesOnTheAccessibilityBus|FocusReturnOnADesktop)' || true)
  [ -z "$outside" ] || fail "the package build ran tests that need more than the build tree: $outside"
  grep -qE 'standard.set: [0-9]+ boards, all playable' "$stage/build.log" ||
    fail "the package build did not check the shipped set"
  ;;
deb_nocheck)
  # Without the tests' build dependencies (the nocheck profile) and without running them (the
  # nocheck option), as a distribution's bootstrap builds: the package, and no test built.
  need_deb_tools
  copy_source "$stage/nocheck"
  cd "$stage/nocheck/src"
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" \
    dpkg-buildpackage -us -uc -b -Pnocheck >"$stage/nocheck/build.log" 2>&1 ||
    fail "dpkg-buildpackage with nocheck: $(tail -n 40 "$stage/nocheck/build.log")"
  ls "$stage"/nocheck/wyrmpath_*.deb >/dev/null 2>&1 || fail "no package made with nocheck"
  grep -q -- '-DWYRM_BUILD_TESTS=OFF' "$stage/nocheck/build.log" || fail "the tests were configured"
  ! grep -qE 'wyrm_tests|wyrm_qt_tests|tests passed|ninja test' "$stage/nocheck/build.log" ||
    fail "with nocheck the build built or ran tests: $(grep -E 'wyrm_tests|tests passed|ninja test' "$stage/nocheck/build.log" | head -n 3)"
  ;;
deb_files)
  package
  control=$(dpkg-deb -f "$deb")
  echo "$control" | grep -q '^Section: games$' || fail "not in the games section: $control"
  # Worked out from the programs: the toolkit the game links is among them.
  echo "$control" | grep -q '^Depends:.*libqt6widgets6' || fail "no dependency on Qt: $control"
  # Wayland sessions need Qt's Wayland plugin, which comes in a package of its own.
  echo "$control" | grep -q '^Recommends:.*qt6-wayland' || fail "does not recommend qt6-wayland: $control"
  files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#')
  for f in /usr/games/wyrmpath /usr/games/wyrmpath-play /usr/games/wyrmset \
    /usr/share/games/wyrmpath/standard.set /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/man/man6/wyrmpath.6.gz \
    /usr/share/man/man6/wyrmpath-play.6.gz /usr/share/man/man6/wyrmset.6.gz \
    /usr/share/doc/wyrmpath/copyright /usr/share/doc/wyrmpath/changelog.Debian.gz; do
    echo "$files" | grep -qx "$f" || fail "$f is not in the package"
  done
  # A new version is named alike in the program, the package's changelog (with a Debian
  # revision) and the metainfo's releases.
  changes=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/wyrmpath/changelog.Debian.gz | zcat)
  echo "$changes" | head -n 1 | grep -q "^wyrmpath ($version-[0-9][^)]*) " ||
    fail "the changelog begins: $(echo "$changes" | head -n 1)"
  release=$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/metainfo/$id.metainfo.xml |
    sed -n 's/.*<release version="\([^"]*\)".*/\1/p' | head -n 1)
  [ "$release" = "$version" ] || fail "the metainfo's latest release is $release"
  stray=$(echo "$files" | grep -E '^/usr/(bin|local)/|^/usr/share/wyrmpath/|\.[1-9]$' || true)
  [ -z "$stray" ] || fail "outside a Debian game's places or not compressed: $stray"
  ;;
deb_play)
  # The package's own autopkgtest, on the package unpacked into a throwaway root.
  package
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  dpkg-deb -x "$deb" "$tmp/root"
  [ "$("$tmp/root/usr/games/wyrmpath" --version | head -n 1)" = "wyrmpath $version" ] ||
    fail "version: $("$tmp/root/usr/games/wyrmpath" --version)"
  PATH="$tmp/root/usr/games:$PATH" sh "$source_dir/debian/tests/installed-game" ||
    fail "the autopkgtest failed on the unpacked package"
  ;;
deb_lintian)
  package
  need_tool lintian lintian
  dsc=$(ls "$stage"/wyrmpath_*.dsc)
  # Every level down to the pedantic and experimental notes; the overridden ones are left out.
  lintian -I -E --pedantic "$deb" "$dsc" >"$stage/lintian.txt" 2>&1 || fail "lintian: $(cat "$stage/lintian.txt")"
  grep -q '^E: ' "$stage/lintian.txt" && fail "lintian: $(cat "$stage/lintian.txt")"
  # Each note left must be explained in the README's Installing section.
  installing=$(sed -n '/^## Installing/,/^## /p' "$source_dir/README.md")
  for tag in $(sed -n 's/^[WIPX]: [^:]*: \([a-z0-9-]*\).*/\1/p' "$stage/lintian.txt" | sort -u); do
    echo "$installing" | grep -q "\`$tag\`" || fail "lintian notes $tag, not explained in the README"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
