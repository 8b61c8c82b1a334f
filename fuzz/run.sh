#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target of BUILD (the fuzz build folder) for SECONDS each, one after the other,
# on top of the seed corpus fuzz/corpus/<target>/ and the game's own levels. What a run finds is kept in
# BUILD/corpus/<target>/ for the next run; a fault is kept in BUILD/artifacts/<target>/.
# Prints the executions and the coverage each target reached (also kept in
# BUILD/fuzz-<target>.result); fails if any target found a fault.
#
#   bash fuzz/run.sh build-fuzz 600
set -uo pipefail
build=${1:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level_file level_text game picture tiled_map)

# Seeds made at run time from the game's own files, so they follow every change to them: the
# shipped level texts and the test fixtures, the compiled levels of BUILD/game/maps, each
# compiled level with its recorded solution for the whole game, and BUILD/game/gfx.png.
seeds=$(mktemp -d "$build/seeds.XXXXXX")
trap 'rm -rf "$seeds"' EXIT
mkdir -p "$seeds/level_file" "$seeds/level_text" "$seeds/game" "$seeds/picture" "$seeds/tiled_map"
cp "$build/game/gfx.png" "$seeds/picture/" 2>/dev/null
cp "$here"/../assets/levels/*.txt "$here"/../tests/fixtures/levels/*.txt "$seeds/level_text/" 2>/dev/null
# The shipped maps and the map reader's fixtures, each with its tileset beside it.
cp "$here"/../assets/levels/*.tmj "$here"/../tests/fixtures/tiled/*.tmj "$seeds/tiled_map/" 2>/dev/null
for map in "$here"/../tests/fixtures/tiled/bad/*.tmj; do
  [ -e "$map" ] && cp "$map" "$seeds/tiled_map/bad-$(basename "$map")"
done
for level in "$build"/game/maps/*.dat; do
  [ -e "$level" ] || continue
  name=$(basename "$level" .dat)
  cp "$level" "$seeds/level_file/"
  solution="$here/../assets/levels/$name.solution"
  [ -e "$solution" ] && { cat "$level"; printf '\nKEYS\n'; cat "$solution"; } >"$seeds/game/$name"
done

failed=()
for target in "${targets[@]}"; do
  binary="$build/bin/fuzz-$target"
  if [ ! -x "$binary" ]; then
    echo "fuzz: $binary is missing (make build-fuzz)" >&2
    failed+=("$target")
    continue
  fi
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  log="$build/fuzz-$target.log"
  echo "fuzz: $target for ${seconds}s (log: $log)"
  # -timeout: an input that takes seconds is a hang. The longest seed sets the longest input;
  # a map may grow to 1 MB, with the format's words to hand.
  # A fixed -seed makes the mutations the same from run to run (FUZZ_SEED=0 picks a new one).
  options=()
  if [ "$target" = tiled_map ]; then options=(-max_len=1048576 -dict="$here/tiled_map.dict"); fi
  "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -seed="${FUZZ_SEED:-1}" \
    "${options[@]}" \
    -artifact_prefix="$build/artifacts/$target/" \
    "$build/corpus/$target" "$here/corpus/$target" "$seeds/$target" >"$log" 2>&1
  status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  line=$(grep -E '^#[0-9]+' "$log" | grep -E 'cov: ' | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$line")
  result="$target: ${seconds}s, ${execs:-?} executions, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}"
  if [ $status -ne 0 ]; then
    result="$result: FAULT (exit $status)"
    failed+=("$target")
    grep -E 'ERROR|broken promise|runtime error|SUMMARY|Test unit written' "$log" | head -20 >&2
    echo "fuzz: replay it with: wander-fuzz-replay $target $build/artifacts/$target/<file>;" \
      "once fixed, keep it in fuzz/corpus/$target/ as a regression case" >&2
  fi
  echo "$result" | tee "$build/fuzz-$target.result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults found by: ${failed[*]}" >&2
  exit 1
fi
