#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game's C++ in the repository's own style (.clang-format).
#   tools/format.sh                 formats every .cpp and .h under src/ and tools/ in place
#   tools/format.sh --check [DIR..] changes nothing: names each file that differs from the style
#                                   and how many places, and fails if there is one
# The formatter is $CLANG_FORMAT, else clang-format-14 (Debian 12's), else clang-format. Without
# one it says so and exits 77, which a build that may lack it counts as skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
roots=("$@")
[ ${#roots[@]} -eq 0 ] && roots=(src tools)

formatter="${CLANG_FORMAT:-}"
if [ -z "$formatter" ]; then
  for name in clang-format-14 clang-format; do
    if command -v "$name" >/dev/null 2>&1; then
      formatter="$name"
      break
    fi
  done
fi
if [ -z "$formatter" ] || ! command -v "$formatter" >/dev/null 2>&1; then
  echo "no clang-format found (Debian: apt-get install clang-format-14): the style is not checked"
  exit 77
fi

mapfile -t files < <(find "${roots[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "no C++ files under ${roots[*]}" >&2
  exit 1
fi

if [ $check -eq 0 ]; then
  "$formatter" --style=file -i "${files[@]}"
  echo "formatted ${#files[@]} files with $("$formatter" --version)"
  exit 0
fi

# One warning per place that differs from the style, each starting "FILE:LINE:COLUMN: warning:".
if ! report=$("$formatter" --style=file --dry-run "${files[@]}" 2>&1); then
  echo "$formatter failed: $report" >&2
  exit 1
fi
summary=$(grep ': warning:' <<<"$report" | sed -E 's/:[0-9]+:[0-9]+: warning:.*//' | uniq -c || true)
if [ -n "$summary" ]; then
  while read -r count file; do
    echo "$file: $count $( [ "$count" -eq 1 ] && echo place || echo places) differ from .clang-format"
  done <<<"$summary"
  places=$(awk '{ n += $1 } END { print n }' <<<"$summary")
  echo "$(wc -l <<<"$summary") files, $places places, differ from .clang-format" \
       "($("$formatter" --version)): \`make format\` formats them"
  exit 1
fi
echo "${#files[@]} files match .clang-format"
