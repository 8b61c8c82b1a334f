#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wander-sim's passes a second over the shipped game under the soak's seeded random presses:
# without drawing (--no-draw), drawing the frame without cell images (no gfx.png asked for),
# and drawing it with the cells of gfx.png (a --shot of the last pass loads them).
#
#   bash bench/sim-rate.sh [BUILD] [PASSES]     (default: build, 500000)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
passes=${2:-500000}
sim="$build/bin/wander-sim"
game="$build/game"
[ -x "$sim" ] || { echo "no $sim: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/bench/random-keys.sh" "$passes" >"$work/keys.txt"

rate() {
  local label=$1
  shift
  local t0 t1
  t0=$(date +%s.%N)
  "$sim" --dir "$game" --input "$work/keys.txt" --passes "$passes" "$@" >/dev/null
  t1=$(date +%s.%N)
  awk -v label="$label" -v n="$passes" -v t0="$t0" -v t1="$t1" \
      'BEGIN { printf "%-22s %d passes in %.2f s: %.0f passes/s\n", label, n, t1 - t0, n / (t1 - t0) }'
}
rate "no drawing" --no-draw
rate "frame, no cells"
rate "frame with cells" --shot "$((passes - 1)):$work/last.png" --scale 1
