#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the running game in a window on a virtual X server: its CPU use over 10 s and the
# period of its passes (median, p99, and how many passes fall in 10 s; 500 is exact pace).
#   bench/measure-game.sh [BUILD-FOLDER] [waiting|walking] [GAME-OPTION...]   (default: build)
# "walking" presses Right first, so that a figure walks and the picture changes every pass.
# SCREEN=WxH sets the virtual screen (default 1024x768); with --fullscreen among the game's
# options a window manager (openbox) runs too, since only one makes fullscreen real. The game
# reads and writes no settings file.
# Plays the built game folder if it has levels, else the end-to-end tests' fixture room.
set -euo pipefail
build=${1:-build}
mode=${2:-waiting}
shift $(($# < 2 ? $# : 2))
game_options=("$@")
screen=${SCREEN:-1024x768}
wander="$build/bin/wander"
seconds=10
[ -x "$wander" ] || { echo "no $wander: build first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/wander-measure.XXXXXX")
xvfb_pid="" game_pid="" wm_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

game_dir="$build/game"
if ! ls "$game_dir"/maps/*.dat >/dev/null 2>&1 || [ ! -f "$game_dir/gfx.png" ]; then
  "$build/bin/wander-e2e-tool" fixture "$work/game"
  game_dir="$work/game"
fi
game_dir=$(cd "$game_dir" && pwd)

Xvfb -displayfd 3 -screen 0 "${screen}x24" -r -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
if [[ " ${game_options[*]} " == *" --fullscreen "* ]]; then
  mkdir -p "$work/home"
  HOME="$work/home" openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

wander=$(cd "$(dirname "$wander")" && pwd)/wander
# The play itself is measured, never a title screen in front of it (older builds have none).
if "$wander" --help 2>/dev/null | grep -q -- --no-title; then game_options+=(--no-title); fi
(cd "$game_dir" && SDL_VIDEODRIVER=x11 WANDER_PASS_LOG="$work/passes" exec "$wander" --no-config "${game_options[@]}") &
game_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1)
timeout 30 xdotool windowfocus --sync "$wid"

# CPU time of a process in nanoseconds: the scheduler's count of each of its threads, which is
# exact, where /proc's user and system times come in steps of 10 ms (0.1% over 10 s).
cpu_ticks() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'; }
hz=1000000000

sleep 1  # past start-up
if [ "$mode" = walking ]; then xdotool key Right; sleep 1; fi
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "window: ${WIDTH}x${HEIGHT} on a ${screen} screen"
game_before=$(cpu_ticks "$game_pid") xvfb_before=$(cpu_ticks "$xvfb_pid") t0=$(date +%s.%N)
sleep "$seconds"
game_after=$(cpu_ticks "$game_pid") xvfb_after=$(cpu_ticks "$xvfb_pid") t1=$(date +%s.%N)

xdotool keydown Escape
status=0
wait "$game_pid" || status=$?
game_pid=""
xdotool keyup Escape || true
[ "$status" = 0 ] || { echo "the game ended with status $status" >&2; exit 1; }

awk -v g0="$game_before" -v g1="$game_after" -v x0="$xvfb_before" -v x1="$xvfb_after" \
    -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
  wall = t1 - t0
  printf "cpu: game %.2f%% of a core, Xvfb %.2f%% (over %.1f s)\n", \
         100 * (g1 - g0) / hz / wall, 100 * (x1 - x0) / hz / wall, wall
}'

# Pass periods over the 10 s that follow the first second of passes.
awk -v seconds="$seconds" '
  NR == 1 { first = $1 }
  $1 - first >= 1e9 && !started { start = $1; started = 1 }
  started && $1 < start + seconds * 1e9 { n++; if (n > 1) print ($1 - prev) / 1e6 > "/dev/stderr"; prev = $1 }
  END { print n }' "$work/passes" 2>"$work/periods" >"$work/count"
sort -n "$work/periods" | awk -v passes="$(cat "$work/count")" -v seconds="$seconds" '
  { p[NR] = $1 }
  END {
    if (NR == 0) { print "no passes logged"; exit 1 }
    median = (NR % 2) ? p[(NR + 1) / 2] : (p[NR / 2] + p[NR / 2 + 1]) / 2
    i99 = int(NR * 0.99 + 0.999); if (i99 > NR) i99 = NR
    printf "passes: %d in %d s; period median %.3f ms, p99 %.3f ms, max %.3f ms\n", \
           passes, seconds, median, p[i99], p[NR]
  }'
