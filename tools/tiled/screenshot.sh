#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Redraws docs/tiled.png: a shipped level open in Tiled, on a private X server (Xvfb) with
# Tiled's settings in a temporary folder, so the picture is the same on every machine.
#
#   bash tools/tiled/screenshot.sh [MAP.tmj] [OUT.png]   (after a build; needs Xvfb, openbox,
#                                                          xdotool and ImageMagick)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
map=$(realpath "${1:-$here/assets/levels/10-caverns.tmj}")
out=$(realpath -m "${2:-$here/docs/tiled.png}")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x800x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
tiled "$map" >/dev/null 2>&1 &
pids+=($!)

window=$(timeout 30 xdotool search --sync --onlyvisible --class tiled | head -1)
xdotool windowactivate --sync "$window"
xdotool windowsize --sync "$window" 1280 800
xdotool windowmove --sync "$window" 0 0
sleep 2  # Tiled lays its docks out after the window shows
# Close the project dock, open both layer groups, show the tileset at 200 % and the map at
# 100 %. The places are those of Tiled 1.8's first start in a 1280x800 window.
xdotool mousemove 251 31 click 1
sleep 0.5
xdotool mousemove 1014 145 click 1
sleep 0.3
xdotool mousemove 1014 208 click 1
sleep 0.3
xdotool mousemove 1225 724 click --repeat 3 1 type "200 %"
xdotool key Return
sleep 0.3
xdotool mousemove 630 420 key ctrl+0
sleep 0.5
# The view keeps its old scroll position; wheel it left until the map is whole.
xdotool click --repeat 2 --delay 100 6
sleep 1
import -window root "$out"
echo "wrote $out"
