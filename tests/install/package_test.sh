#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package of this build: its files, its copyright file, and what Debian's own
# checkers say of it.
#   package_test.sh BUILD SOURCE
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/wander-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL (package): $*" >&2
  [ -s "$work/log" ] && { echo "--- log"; cat "$work/log"; } >&2
  exit 1
}

# Built twice at a time of our choosing, as `make package` chooses the last commit's: the same
# bytes both times, and no other time inside.
export SOURCE_DATE_EPOCH=1700000000
for run in first second; do
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/$run" >"$work/log" 2>&1 ||
    fail "cpack failed"
done
deb=$(ls "$work"/first/wander_*.deb)
cmp "$deb" "$work"/second/wander_*.deb >"$work/log" 2>&1 || fail "two package builds differ"
export TZ=UTC
times=$( (ar tv "$deb" | awk '{print $4, $5, $6, $7}'
          dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{print $4, $5}'
          dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time | awk '{print $4, $5}') | sort -u)
expected=$(printf '%s\n' "$(date -d @"$SOURCE_DATE_EPOCH" '+%F %T')" \
                         "$(date -d @"$SOURCE_DATE_EPOCH" '+%b %-d %H:%M %Y')" | sort -u)
[ "$times" = "$expected" ] || fail "times in the package other than SOURCE_DATE_EPOCH: $times"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort >"$work/files"

# What a player and a packager look for, and nothing outside the game's own places.
app=$(sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p' "$work/files")
[ -n "$app" ] || fail "no desktop entry"
for file in /usr/games/wander /usr/bin/wander-sim /usr/bin/wander-level \
            /usr/share/games/wander/gfx.png /usr/share/games/wander/maps/01-first-steps.dat \
            /usr/share/games/wander/maps/12-summit.dat /usr/share/metainfo/$app.metainfo.xml \
            /usr/share/man/man6/wander.6.gz /usr/share/man/man1/wander-sim.1.gz \
            /usr/share/man/man1/wander-level.1.gz /usr/share/doc/wander/copyright \
            /usr/share/doc/wander/changelog.gz /usr/share/doc/wander/README.md \
            /usr/share/icons/hicolor/scalable/apps/$app.svg \
            /usr/share/doc/wander/screenshots/level-1.png; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
for size in 16 32 48 64 128 256; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" "$work/files" ||
    fail "the package lacks the ${size}px icon"
done
# A path is in place when it lies in one of these folders or is a folder on the way to one.
places="/usr/games /usr/bin /usr/share/games/wander /usr/share/applications /usr/share/metainfo
        /usr/share/icons/hicolor /usr/share/man/man1 /usr/share/man/man6 /usr/share/doc/wander
        /usr/share/lintian/overrides"
stray=$(while read -r path; do
  ok=""
  for place in $places; do
    case "$place/" in "$path"/* | "$path"/) ok=1 ;; esac
    case "$path" in "$place" | "$place"/*) ok=1 ;; esac
  done
  [ -n "$ok" ] || echo "$path"
done <"$work/files")
[ -z "$stray" ] || fail "files outside the game's places: $stray"

dpkg-deb -x "$deb" "$work/stage"
desktop-file-validate "$work/stage/usr/share/applications/$app.desktop" >"$work/log" 2>&1 ||
  fail "desktop-file-validate refuses the menu entry"
appstreamcli validate-tree --no-net "$work/stage" >"$work/log" 2>&1 ||
  fail "appstreamcli refuses the installed tree"
appstreamcli validate --pedantic --no-net "$work/stage/usr/share/metainfo/$app.metainfo.xml" \
  >"$work/log" 2>&1 || fail "appstreamcli refuses the metainfo"
! grep -qE '^[EWIP]: ' "$work/log" || fail "appstreamcli --pedantic finds something in the metainfo"
grep -v '/$' "$work/files" >"$work/plain-files"
/usr/bin/python3 "$source/tests/licence/copyright_check.py" "$work/stage/usr/share/doc/wander/copyright" \
  "$source" "$work/plain-files" >"$work/log" 2>&1 || fail "the copyright file does not cover the package"
# Not a tag but the override's: every level of lintian's findings, pedantic ones too. This
# build is not made with Debian's hardening flags (`make package` is), so those two are left
# to that build.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  --suppress-tags hardening-no-bindnow,hardening-no-fortify-functions "$deb" >"$work/log" 2>&1 ||
  fail "lintian finds something"
grep -qE '^[EWIPX]: ' "$work/log" && fail "lintian finds something"
echo "ok (package: $(stat -c %s "$deb") bytes, $(grep -c . "$work/files") entries)"
