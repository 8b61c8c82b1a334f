#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A plain Release configure, as a user or a packager runs it (no option of ours set), must build
# without a warning, and its programs must play the shipped levels exactly as this build does:
# the same game folder, the same traces and the same pictures.
#
#   bash release_check.sh SOURCE THIS-BUILD RELEASE-BUILD COMPILER GENERATOR
set -euo pipefail
source=${1:?source folder}
ours=${2:?this build}
release=${3:?release build folder}
compiler=${4:?C++ compiler}
generator=${5:?CMake generator}

log="$release.log"
# The folder is kept between runs, so that a second run only builds what changed.
cmake -S "$source" -B "$release" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$compiler" -DWANDER_TESTS=OFF -DWANDER_BENCH=OFF >"$log" 2>&1 ||
  { cat "$log"; echo "release check: the plain Release configure failed" >&2; exit 1; }
# A build that warned once builds everything again the next time, so that a warning is not
# forgotten because its object was made by an earlier run.
clean_first=()
[ -f "$release.warned" ] && clean_first=(--clean-first)
cmake --build "$release" -j 4 ${clean_first[@]+"${clean_first[@]}"} --target wander-sim wander_levels wander_gfx_png wander_tileset \
  wander_sounds wander_music >>"$log" 2>&1 ||
  { tail -40 "$log"; echo "release check: the plain Release build failed" >&2; exit 1; }
if grep -n "warning:" "$log"; then
  touch "$release.warned"
  echo "release check: the plain Release build warns (log $log)" >&2
  exit 1
fi
rm -f "$release.warned"

diff -r "$ours/game" "$release/game" ||
  { echo "release check: the Release build makes another game folder" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$source/bench/trace-check.sh" "$ours" "$work/ours" 20000 "$ours/game" >/dev/null
bash "$source/bench/trace-check.sh" "$release" "$work/release" 20000 "$ours/game" >/dev/null
diff -r "$work/ours" "$work/release" ||
  { echo "release check: the Release build plays differently" >&2; exit 1; }
echo "release check: $(ls "$work/ours" | grep -c jsonl) traces identical"
