#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds of the game measured side by side: bench/measure-game.sh for each build in turn, RUNS
# rounds, so that the load of a shared machine falls on every build alike. Prints the game's and
# Xvfb's CPU of a core as min/median/max for each build, and each build's median over the first's.
#   bench/measure-pair.sh [-n RUNS] [-m waiting|walking] [-r LEVEL] BUILD... [-- GAME-OPTION...]
# A BUILD may carry variables for the game's environment after a colon:
# build:SDL_FRAMEBUFFER_ACCELERATION=opengl measures that build presenting through SDL's GL path.
# -r LEVEL (say 10-caverns) replays that level's solution from assets/levels, started at that
# level, so that the view scrolls as the solution walks. SCREEN=WxH passes on to measure-game.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=3 mode=waiting level=""
while getopts "n:m:r:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    m) mode=$OPTARG ;;
    r) level=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do builds+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
options=("$@")
[ ${#builds[@]} -gt 0 ] || { echo "measure-pair.sh: no build folder given" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/wander-pair.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ -n "$level" ]; then
  solution="$here/../assets/levels/$level.solution"
  [ -f "$solution" ] || { echo "no solution $solution" >&2; exit 1; }
  { echo "start $((10#${level%%-*}))"; grep -v '^#' "$solution"; } >"$work/replay"
  options+=(--replay "$work/replay")
fi

for ((round = 1; round <= runs; ++round)); do
  for i in "${!builds[@]}"; do
    IFS=: read -r -a build_and_env <<<"${builds[$i]}"
    out=$(env "${build_and_env[@]:1}" bash "$here/measure-game.sh" "${build_and_env[0]}" "$mode" "${options[@]}")
    echo "$out" | awk -v b="${builds[$i]}" -v r="$round" '/^(cpu|passes):/ { print "round " r ", " b ": " $0 }' >&2
    echo "$out" | awk -v i="$i" '/^cpu:/ { g = $3; x = $8; sub("%", "", g); sub("%", "", x); print i, g, x }' >>"$work/cpu"
  done
done

for i in "${!builds[@]}"; do
  awk -v i="$i" '$1 == i { print $2, $3 }' "$work/cpu" >"$work/cpu.$i"
done
stats() { # column of file -> min/median/max
  cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f/%.2f/%.2f %.4f", v[1], m, v[NR], m }'
}
read -r _ first_median <<<"$(stats 1 "$work/cpu.0")"
for i in "${!builds[@]}"; do
  read -r game game_median <<<"$(stats 1 "$work/cpu.$i")"
  read -r xvfb _ <<<"$(stats 2 "$work/cpu.$i")"
  awk -v b="${builds[$i]}" -v g="$game" -v x="$xvfb" -v m="$game_median" -v f="$first_median" \
    'BEGIN { printf "%s: game %s%%, Xvfb %s%% (min/median/max), game median %.2fx the first\n", b, g, x, (f > 0 ? m / f : 0) }'
done
