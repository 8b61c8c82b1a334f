#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes wander-sim traces that pin the game's behaviour down, so that a change made for speed
# can be shown to change nothing: every shipped level played alone with its solution, and the
# whole game folder under the soak's seeded random presses.
#
#   bash bench/trace-check.sh BUILD OUT-FOLDER [RANDOM-PASSES] [GAME-FOLDER]
#                                        (defaults: 200000 passes, BUILD/game)
#
# Run it with the programs built before and after a change, on one copy of the game folder,
# and compare: diff -r BEFORE AFTER.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?build folder}
out=${2:?output folder}
passes=${3:-200000}
sim="$build/bin/wander-sim"
game=${4:-$build/game}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for dat in "$game"/maps/*.dat; do
  name=$(basename "$dat" .dat)
  solution="$here/assets/levels/$name.solution"
  [ -f "$solution" ] || continue
  mkdir -p "$work/$name/maps"
  cp "$dat" "$work/$name/maps/"
  cp "$game/gfx.png" "$work/$name/"
  # Well past the solution's end, so that the level's finish is in the trace too.
  "$sim" --dir "$work/$name" --input "$solution" --passes 3000 --trace "$out/$name.jsonl" \
    --shot "2999:$out/$name.png" --scale 1 >"$out/$name.summary"
done

# Random presses, the same on every machine.
bash "$here/bench/random-keys.sh" "$passes" >"$work/keys.txt"
"$sim" --dir "$game" --input "$work/keys.txt" --passes "$passes" --trace "$out/random.jsonl" \
  --shot "$((passes - 1)):$out/random.png" --scale 1 >"$out/random.summary"
ls "$out"
