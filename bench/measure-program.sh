#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures one program in a window on a virtual X server of its own, as a player would start it:
# nothing set in its environment that picks a video driver or renderer, so it chooses itself.
#   - time from launch to its first visible (mapped) window;
#   - CPU use over SECONDS, after one second of settling, of the program and of the X server
#     (which does part of the presenting);
#   - peak resident memory (VmHWM) at the end.
# With -l (for wander) the game also logs its pass starts, and the line adds the pass period
# (median, p99) and an upper bound of the time to the first presented frame: the start of the
# second pass, which comes only after the first frame has been presented.
#
#   bash bench/measure-program.sh [-s SECONDS] [-C DIR] [-l] NAME -- PROGRAM [ARGS...]
#
# Prints one line: NAME window_ms=... cpu_pct=... xvfb_pct=... peak_rss_mb=... [pass figures]
# A program that quits on Escape (wander) is ended that way; others get SIGTERM.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=10 cwd=. pass_log=0
while getopts "s:C:l" opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    C) cwd=$OPTARG ;;
    l) pass_log=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
name=${1:?name}
shift
[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || { echo "measure-program.sh: no program given" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/measure-program.XXXXXX")
xvfb_pid="" prog_pid="" watch_pid=""
cleanup() {
  for pid in "$prog_pid" "$watch_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

python3 "$here/first_window.py" "$work/listening" 30 >"$work/window" &
watch_pid=$!
for _ in $(seq 200); do [ -s "$work/listening" ] && break; sleep 0.05; done

# A fresh home, so that no saved settings of an earlier run take part.
mkdir -p "$work/home"
log_env=()
[ "$pass_log" = 1 ] && log_env=(WANDER_PASS_LOG="$work/passes")
# The launch time is taken in the program's own process, right before it becomes the program.
(cd "$cwd" && exec env HOME="$work/home" "${log_env[@]}" python3 -c '
import os, sys, time
with open(sys.argv[1], "w") as f: f.write("%d\n" % time.monotonic_ns())
os.execvp(sys.argv[2], sys.argv[2:])' "$work/launch" "$@") >"$work/out" 2>&1 &
prog_pid=$!

wait "$watch_pid" || { echo "$name: no window within 30 s" >&2; cat "$work/out" >&2; exit 1; }
watch_pid=""

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
sleep 1
p0=$(cpu_ticks "$prog_pid") x0=$(cpu_ticks "$xvfb_pid") t0=$(date +%s.%N)
sleep "$seconds"
p1=$(cpu_ticks "$prog_pid") x1=$(cpu_ticks "$xvfb_pid") t1=$(date +%s.%N)
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$prog_pid/status")

if [ "$pass_log" = 1 ]; then
  xdotool keydown Escape
  status=0
  timeout 10 tail --pid="$prog_pid" -f /dev/null || true
  wait "$prog_pid" || status=$?
  xdotool keyup Escape || true
  [ "$status" = 0 ] || { echo "$name ended with status $status" >&2; cat "$work/out" >&2; exit 1; }
else
  kill "$prog_pid"
  wait "$prog_pid" 2>/dev/null || true
fi
prog_pid=""

launch=$(cat "$work/launch") window=$(cat "$work/window")
line=$(awk -v name="$name" -v p0="$p0" -v p1="$p1" -v x0="$x0" -v x1="$x1" -v t0="$t0" \
           -v t1="$t1" -v hz="$hz" -v kb="$peak_kb" -v launch="$launch" -v window="$window" 'BEGIN {
  wall = t1 - t0
  printf "%s window_ms=%.1f cpu_pct=%.2f xvfb_pct=%.2f peak_rss_mb=%.1f", name, \
         (window - launch) / 1e6, 100 * (p1 - p0) / hz / wall, 100 * (x1 - x0) / hz / wall, kb / 1024
}')
if [ "$pass_log" = 1 ]; then
  # Periods of the passes after the first second, over SECONDS.
  line+=" $(awk -v seconds="$seconds" -v launch="$launch" '
    NR == 2 { printf "first_frame_ms<=%.1f ", ($1 - launch) / 1e6 }
    NR == 1 { first = $1 }
    $1 - first >= 1e9 && !started { start = $1; started = 1 }
    started && $1 < start + seconds * 1e9 { n++; if (n > 1) print ($1 - prev) / 1e6 > "/dev/stderr"; prev = $1 }
    END { printf "passes=%d", n }' "$work/passes" 2>"$work/periods")"
  line+=" $(sort -n "$work/periods" | awk '{ p[NR] = $1 } END {
    median = (NR % 2) ? p[(NR + 1) / 2] : (p[NR / 2] + p[NR / 2 + 1]) / 2
    i99 = int(NR * 0.99 + 0.999); if (i99 > NR) i99 = NR
    printf "period_median_ms=%.3f period_p99_ms=%.3f period_max_ms=%.3f", median, p[i99], p[NR] }')"
fi
echo "$line"
