#!/usr/bin/env bash
# The soak: wander-sim plays 1,000,000 passes (over five and a half hours of game time) of random
# key presses over the shipped levels, once with the frame drawn from gfx.png every pass. It
# passes when the run ends without a fault and the peak memory after a million passes is within
# 10% of the peak after ten thousand (a leak or a growing list shows there).
#
#   bash bench/soak.sh [BUILD] [PASSES]     (default: build, 1000000)
#
# The key script comes from a fixed seed, so every machine plays the same game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
passes=${2:-1000000}
short=10000
sim="$build/bin/wander-sim"
game="$build/game"
bash "$here/tools/install-deps.sh" time
[ -x "$sim" ] || { echo "soak: $sim is missing: build first (make build)" >&2; exit 1; }
[ -d "$game/maps" ] || { echo "soak: $game/maps is missing: build first (make build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random presses: about one pass in six gets one to three presses of random arrows.
bash "$here/bench/random-keys.sh" "$passes" >"$work/keys.txt"
echo "soak: $(wc -l <"$work/keys.txt") scripted passes of presses, levels: $(ls "$game/maps" | tr '\n' ' ')"

# Runs PASSES passes; prints "seconds peak_kb" and the game's closing summary.
run() {
  local n=$1
  /usr/bin/time -v -o "$work/time-$n.txt" \
    "$sim" --dir "$game" --input "$work/keys.txt" --passes "$n" \
    --shot "$((n - 1)):$work/last-$n.png" --scale 1 >"$work/out-$n.txt"
  local kb secs
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time-$n.txt")
  secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): *//p' "$work/time-$n.txt")
  echo "soak: $n passes in $secs (wall), peak RSS $kb kB; $(cat "$work/out-$n.txt")"
  echo "$kb" >"$work/kb-$n"
}

run "$short"
run "$passes"
short_kb=$(cat "$work/kb-$short")
long_kb=$(cat "$work/kb-$passes")
# Within 10%: long * 10 <= short * 11.
if [ $((long_kb * 10)) -gt $((short_kb * 11)) ]; then
  echo "soak: FAIL: peak memory grew from $short_kb kB to $long_kb kB (more than 10%)" >&2
  exit 1
fi
echo "soak: ok: peak memory $short_kb kB after $short passes, $long_kb kB after $passes"
