#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The soak: wander-sim plays 1,000,000 passes (over five and a half hours of game time) of random
# key presses, with the frame drawn from gfx.png every pass: over the whole game folder, then
# over each shipped level alone (random play seldom leaves the first level, so each level gets a
# game folder of its own, where game over restarts that level). Each run passes when it ends
# without a fault and its peak memory after a million passes is within 10% of its peak after ten
# thousand (a leak or a growing list shows there).
#
#   bash bench/soak.sh [BUILD] [PASSES] [LEVEL...]   (default: build, 1000000, every level)
#
# The key script comes from a fixed seed, so every machine plays the same games.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
passes=${2:-1000000}
shift $(($# < 2 ? $# : 2))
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

# Runs N passes in game folder DIR; prints the time, the peak memory and the closing summary.
run() {
  local dir=$1 n=$2 tag=$3
  /usr/bin/time -v -o "$work/time-$tag-$n.txt" \
    "$sim" --dir "$dir" --input "$work/keys.txt" --passes "$n" \
    --shot "$((n - 1)):$work/last.png" --scale 1 >"$work/out.txt"
  local kb secs
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time-$tag-$n.txt")
  secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): *//p' "$work/time-$tag-$n.txt")
  echo "soak: $tag: $n passes in $secs (wall), peak RSS $kb kB; $(cat "$work/out.txt")"
  echo "$kb" >"$work/kb-$tag-$n"
}

# Both runs of one game folder, and the memory rule.
soak() {
  local dir=$1 tag=$2
  run "$dir" "$short" "$tag"
  run "$dir" "$passes" "$tag"
  local short_kb long_kb
  short_kb=$(cat "$work/kb-$tag-$short")
  long_kb=$(cat "$work/kb-$tag-$passes")
  # Within 10%: long * 10 <= short * 11.
  if [ $((long_kb * 10)) -gt $((short_kb * 11)) ]; then
    echo "soak: $tag: FAIL: peak memory grew from $short_kb kB to $long_kb kB (more than 10%)" >&2
    failed=1
  fi
}

failed=0
levels=("$@")
[ ${#levels[@]} -eq 0 ] && levels=($(cd "$game/maps" && ls -- *.dat))
soak "$game" "whole game"
for level in "${levels[@]}"; do
  level=$(basename "$level" .dat)
  alone="$work/$level"
  mkdir -p "$alone/maps"
  cp "$game/gfx.png" "$alone/"
  cp "$game/maps/$level.dat" "$alone/maps/"
  soak "$alone" "$level"
done
[ "$failed" -eq 0 ] || exit 1
echo "soak: ok: no fault, and no run's peak memory grew more than 10% from $short to $passes passes"
