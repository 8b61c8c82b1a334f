#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every map in the table is refused by build with its message, exit status 1 and no file
# written; check says the same.
#   bash bad_maps.sh WANDER-LEVEL FIXTURES-FOLDER WORK-FOLDER
set -uo pipefail
tool=${1:?wander-level}
fixtures=${2:?fixtures}
work=${3:?work folder}
rm -rf "$work" && mkdir -p "$work"

cases=(
  "zstd|layer 0/back: the layer data is compressed with zstd, which wander-level cannot read; choose zlib, gzip or no compression for the map's tile layer format"
  "flipped|layer 0/back, column 1, row 0: the tile is flipped or rotated, which the game cannot draw"
  "animation-cell|layer 0/back, column 1, row 0: tile id 300 is tile 299 of the wander tileset, which is no tile kind (the kinds are its tiles 0..255)"
  "unknown-tile|layer 0/back, column 1, row 0: tile id 2000 is tile 1999 of the wander tileset, which is no tile kind (the kinds are its tiles 0..255)"
  "missing-group|layer 1: the group is missing (the groups are numbered from layer 0 on, with no gaps)"
  "missing-front|layer 0: it has no tile layer \"front\""
  "loose-layer|layer \"Tile Layer 1\": the map's top layers must be groups named \"layer 0\", \"layer 1\", ..."
  "two-back-tiles|layer 1/back, column 0, row 0: the cell is painted in the back of layer 0 too; a cell holds one back tile"
  "empty-back-cell|back, column 1, row 0: the cell is painted in no group's back; every back cell holds a tile (air, say)"
  "short-data|layer 0/back: the layer data holds 1 cells, but the map has 2"
  "auto-on-range|layer 0: its property \"auto-on\" is 256; it must be a whole number 0..255"
  "isometric|the map: its orientation is \"isometric\"; wander maps are orthogonal"
  "tile-size|the map: its tiles are 16x8 pixels; wander tiles are 8x8"
  "infinite|the map: it is infinite; a wander map has a fixed size (uncheck \"Infinite\")"
  "too-large|the map's size: the map is 5000 x 1 cells; a side may be at most 4096 cells"
  "no-spawn|the map: the front grid holds no spawn marker (kind 0, \"spawn\")"
  "missing-tileset|tileset 1: its file $fixtures/no-such.tsx cannot be read: cannot open: No such file or directory"
  # A position in the file is glued to its name, as in every message of the tools.
  "broken-json|:55: not a Tiled map in JSON (.tmj): the JSON is broken here"
)

failed=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  message=${entry#*|}
  map="$fixtures/$name.tmj"
  if [[ $message == :* ]]; then expected="$map$message"; else expected="$map: $message"; fi
  for command in build check; do
    if [ $command = build ]; then args=("$map" "$work/$name.dat"); else args=("$map"); fi
    said=$("$tool" $command "${args[@]}" 2>&1 >/dev/null)
    status=$?
    if [ $status -ne 1 ] || [ "$said" != "$expected" ]; then
      printf '%s %s: exit %d, said:\n  %s\nwanted:\n  %s\n' "$command" "$name" $status "$said" "$expected"
      failed=1
    fi
  done
  if [ -e "$work/$name.dat" ] || [ -e "$work/$name.dat.part" ]; then
    echo "$name: a level file was written"
    failed=1
  fi
done
exit $failed
