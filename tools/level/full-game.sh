#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole game's key script, from the levels' own solutions: each one moved to the pass at
# which its level is loaded (two passes after the previous exit: Right on "level done", then
# the load), and Right after each exit. The levels are every level text and Tiled map of the
# folder, in the byte-wise order of their names (the game's order of play).
#   bash tools/level/full-game.sh WANDER-LEVEL LEVELS-FOLDER [OUT]
# writes the script to OUT (whole or not at all), or to standard output.
set -euo pipefail
tool="${1:?the wander-level program}"
levels="${2:?the levels folder}"
out="${3:-}"
export LC_ALL=C
mapfile -t sources < <(cd "$levels" && ls | grep -E '\.(txt|tmj)$' |
                       sed -E 's/^(.*)\.(txt|tmj)$/\1 &/' | sort -k1,1 | cut -d' ' -f2-)
[ "${#sources[@]}" -gt 0 ] || { echo "$levels: no levels" >&2; exit 1; }

write() {
  echo '# The whole game from a new game: each level'"'"'s own solution, moved to the pass at which'
  echo '# that level is loaded, and Right to go on after each exit. Ends on "YOU WON!".'
  local start=0 last=${sources[${#sources[@]} - 1]}
  for level in "${sources[@]}"; do
    local name="${level%.*}" solution="$levels/${level%.*}.solution" done_at
    [ -f "$solution" ] || { echo "$solution: $name has no solution" >&2; return 1; }
    done_at="$("$tool" verify "$levels/$level" "$solution" |
               sed -n 's/.*finished at pass \([0-9]*\).*/\1/p')"
    [ -n "$done_at" ] || { echo "$solution: the solution does not finish $name" >&2; return 1; }
    echo "# $name: loaded at pass $start, exit at pass $((start + done_at))"
    # A line "+N KEYS" is N passes after the line before it (after pass 0 on the first line).
    grep -E '^[0-9+]' "$solution" |
      awk -v at="$start" '{ if ($1 ~ /^\+/) pass += substr($1, 2); else pass = $1; $1 = pass + at; print }'
    start=$((start + done_at + 1))
    if [ "$level" = "$last" ]; then
      echo '# Keys do nothing on the won screen: this press only makes the run last until the exit.'
    fi
    echo "$start R"
    start=$((start + 1))
  done
}

if [ -z "$out" ]; then
  write
else
  trap 'rm -f "$out.part"' EXIT
  write >"$out.part"
  mv "$out.part" "$out"
fi
