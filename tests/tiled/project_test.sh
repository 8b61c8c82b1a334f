#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Tiled project of ours (the source tree's or the game folder's): JSON as Tiled writes it,
# its folders holding the tileset and the extension, the commands "Play in wander" (F5) and
# "Play in wander (watch)", and the first one's command line, with the map put in as Tiled puts
# it, playing the map in the game (a replay that ends, on SDL's off-screen driver).
#   project_test.sh PROJECT WANDER MAP
set -euo pipefail
project=$1 wander=$2 map=$3
case_name=tiled-project work_name=tiled-project fail_logs="stderr summary"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_work.sh"
here=$(cd "$(dirname "$project")" && pwd)

field() { python3 -c 'import json, sys; p = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$project" "$1"; }
field 'p["commands"][0]["name"]' | grep -qx "Play in wander" || fail "no command \"Play in wander\" first"
field 'p["commands"][0]["shortcut"]' | grep -qx "F5" || fail "\"Play in wander\" is not on F5"
field 'p["commands"][1]["name"]' | grep -qx "Play in wander (watch)" || fail "no command \"Play in wander (watch)\""
field 'p["commands"][1]["arguments"]' | grep -q -- "--watch" || fail "the watch command does not watch"
[ -f "$here/$(field 'p["extensionsPath"]')/wander.js" ] || fail "the extensions folder holds no wander.js"
[ -f "$here/$(field 'p["folders"][0]')/wander.tsx" ] || fail "the project's folder holds no tileset"

# The command line as Tiled runs it: %mapfile in quotes, %mappath and %projectpath the folders;
# the game is this build's, whatever path the project names it by.
mapfile=$(cd "$(dirname "$map")" && pwd)/$(basename "$map")
args=$(field 'p["commands"][0]["arguments"]')
args=${args//%mapfile/\"$mapfile\"}
printf '0 R\n100 R\n' >"$work/replay.txt"
status=0
(cd "$work" && eval "env HOME=\"$work\" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  WANDER_SUMMARY_LOG=\"$work/summary\" timeout 60 \"$wander\" $args --no-config --replay \"$work/replay.txt\"") \
  >/dev/null 2>"$work/stderr" || status=$?
[ "$status" = 0 ] || fail "the command line exited with $status"
grep -q "level=1 levelcount=1" "$work/summary" || fail "the map was not played"
