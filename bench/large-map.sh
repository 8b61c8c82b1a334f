#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wander-sim on the largest map a level file may hold (4096 x 1024 cells, a front tile in every
# fourth cell, the same map as the load benchmark's): its peak memory without frames, and the
# time of untraced and traced passes.
#
#   bash bench/large-map.sh BUILD [PASSES]        (default 2000 passes)
set -euo pipefail
build=${1:?build folder}
passes=${2:-2000}
sim="$build/bin/wander-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game/maps"
cp "$build/game/gfx.png" "$work/game/"

python3 - "$work/game/maps/01-largest.dat" <<'PY'
import struct, sys
w, h = 4096, 1024
out = bytearray(struct.pack('<iii', w, h, 2) + bytes([0, 0, 0, 0]))
for row in range(h):
    for column in range(w):
        out += struct.pack('<Bi', 39 + (column + row) % 60, row % 2)
        if (column + row) % 4 == 0:
            out += struct.pack('<BBi', 1, 0 if column % 16 == 0 else 8, 0)
        else:
            out.append(0)
open(sys.argv[1], 'wb').write(out)
PY
echo "large-map: $(stat -c %s "$work/game/maps/01-largest.dat") bytes"

bash "$(dirname "$0")/random-keys.sh" "$passes" >"$work/keys.txt"
run() {
  local tag=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$sim" --dir "$work/game" --input "$work/keys.txt" \
    --passes "$passes" "$@" >/dev/null
  read -r secs kb <"$work/time.txt"
  echo "large-map: $tag: $passes passes in $secs s, peak RSS $((kb / 1024)) MB"
}
run "--no-draw" --no-draw
run "drawn" --shot "$((passes - 1)):$work/last.png"
run "drawn, --trace" --shot "$((passes - 1)):$work/last.png" --trace "$work/trace.jsonl"
