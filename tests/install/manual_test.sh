#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each program's manual page names every option its --help names, in its SYNOPSIS and in an
# entry of its own below, and the SYNOPSIS names no option that --help does not know (and, for
# wander-level, the same of its subcommands and the options of each one's --help).
#   manual_test.sh BIN_DIR SOURCE
set -euo pipefail
bin=$1 source=$2
faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

# The long options a text names, one a line.
options_of() { { grep -oE -- '(^|[^a-z0-9-])--[a-z][a-z0-9-]*' || true; } | sed -E 's/^[^-]+//' | sort -u; }

for pair in wander:wander.6 wander-sim:wander-sim.1 wander-level:wander-level.1; do
  program=${pair%%:*} page=$source/packaging/man/${pair#*:}
  # wander-level answers --help with its usage on standard error, and a status of 2.
  help=$("$bin/$program" --help 2>&1 | sed -n '/^[Uu]sage/,$p' || true)
  [ -n "$help" ] || { fault "$program --help says nothing"; continue; }
  # The page as text: roff's \- is a plain '-', its font changes go.
  text=$(sed -E 's/\\-/-/g; s/\\f[BIRP]//g' "$page")
  synopsis=$(awk '/^\.SH SYNOPSIS/ { on = 1; next } /^\.SH/ { on = 0 } on' <<<"$text")
  entries=$(awk '/^\.SH SYNOPSIS/ { on = 1; next } /^\.SH/ { on = 0 } !on && /^\./' <<<"$text")
  wanted=$(options_of <<<"$help")
  named=$(options_of <<<"$synopsis")
  if [ "$program" = wander-level ]; then
    # Its subcommands, and their options in each one's own --help.
    subcommands=$(sed -nE 's/^ +wander-level ([a-z]+).*/\1/p' <<<"$help" | sort -u)
    for subcommand in $subcommands; do
      help+=$'\n'$("$bin/$program" "$subcommand" --help 2>&1 || true)
    done
    wanted=$(options_of <<<"$help")
    wanted+=$'\n'$subcommands
    named+=$'\n'$(sed -nE 's/^\.B wander-level ([a-z]+).*/\1/p' <<<"$synopsis" | sort -u)
  fi
  [ "$(grep -c . <<<"$wanted")" -ge 3 ] || fault "$program --help names few options: $wanted"
  while read -r option; do
    [ -n "$option" ] || continue
    grep -qxF -- "$option" <<<"$named" || fault "${page##*/}: the SYNOPSIS lacks $option"
    grep -qwE -- "^\.[A-Z]+ +\[? *$option" <<<"$entries" ||
      fault "${page##*/}: no entry describes $option"
  done <<<"$wanted"
  while read -r option; do
    [ -n "$option" ] || continue
    grep -qxF -- "$option" <<<"$wanted" ||
      fault "${page##*/}: the SYNOPSIS names $option, which $program --help does not know"
  done <<<"$named"
done
[ $faults -eq 0 ] || exit 1
echo "ok (manual pages)"
