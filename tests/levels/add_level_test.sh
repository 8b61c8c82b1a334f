#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A new level, added as docs/levels.md's "Adding a level" says: a copy of the pack with a 13th
# level (its source and its solution, nothing else), built and tested by the game's own level
# tests through tests/levels/pack_project. Every one of them passes, the new level's among them.
#   add_level_test.sh SOURCE BUILD GENERATOR
set -euo pipefail
source=$1 build=$2 generator=$3
case_name=add-level work_name=add-level fail_logs="configure.log build.log ctest.log"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_work.sh"

cp -r "$source/assets/levels" "$work/levels"
cp "$source/tests/fixtures/levels/coin-alley.txt" "$work/levels/13-alley.txt"
cp "$source/tests/fixtures/levels/coin-alley.solution" "$work/levels/13-alley.solution"

cmake -S "$source/tests/levels/pack_project" -B "$work/build" -G "$generator" \
  -DWANDER_BIN="$build/bin" -DWANDER_LEVELS_DIR="$work/levels" \
  -DWANDER_GFX="$build/game/gfx.png" >"$work/configure.log" 2>&1 || fail "the copy does not configure"
cmake --build "$work/build" >"$work/build.log" 2>&1 || fail "the copy does not build"
ctest --test-dir "$work/build" -j 4 --output-on-failure >"$work/ctest.log" 2>&1 ||
  fail "a level test of the copy fails"
for test in levels.solution.13-alley levels.explore.13-alley levels.full_game_is_won; do
  grep -qE "Test +#[0-9]+: $test \.+ +Passed" "$work/ctest.log" || fail "no passing $test"
done
[ -f "$work/build/game/maps/13-alley.dat" ] || fail "the game folder has no 13-alley.dat"
echo "the copy with 13-alley passes all of its $(grep -c ' Passed ' "$work/ctest.log") level tests"
