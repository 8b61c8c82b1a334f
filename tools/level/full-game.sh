#!/usr/bin/env bash
# Writes assets/levels/full-game.solution from the levels' own solutions: each one moved to the
# pass at which its level is loaded (two passes after the previous exit: Right on "level done",
# then the load), and Right after each exit.
#   bash tools/level/full-game.sh BUILD_DIR > assets/levels/full-game.solution
set -euo pipefail
build="${1:?build folder}"
levels="$(cd "$(dirname "$0")/../../assets/levels" && pwd)"
echo '# The whole game from a new game: each level'"'"'s own solution, moved to the pass at which'
echo '# that level is loaded, and Right to go on after each exit. Ends on "YOU WON!".'
start=0
for level in $(ls "$levels" | grep -E '^[0-9]+-.*\.(txt|tmj)$' | sort); do
  name="${level%.*}"
  done_at="$("$build/bin/wander-level" verify "$levels/$level" "$levels/$name.solution" |
             sed -n 's/.*finished at pass \([0-9]*\).*/\1/p')"
  [ -n "$done_at" ] || { echo "$name: its solution does not finish" >&2; exit 1; }
  echo "# $name: loaded at pass $start, exit at pass $((start + done_at))"
  # A line "+N KEYS" is N passes after the line before it (after pass 0 on the first line).
  grep -E '^[0-9+]' "$levels/$name.solution" |
    awk -v at="$start" '{ if ($1 ~ /^\+/) pass += substr($1, 2); else pass = $1; $1 = pass + at; print }'
  start=$((start + done_at + 1))
  if [ "$level" = "$(ls "$levels" | grep -E '^[0-9]+-.*\.(txt|tmj)$' | sort | tail -1)" ]; then
    echo '# Keys do nothing on the won screen: this press only makes the run last until the exit.'
  fi
  echo "$start R"
  start=$((start + 1))
done
