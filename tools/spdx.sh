#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives every source file of the tree its SPDX-License-Identifier line (LICENSE says which
# licence covers what): our code is MIT; the game's art, levels, sounds and music under
# assets/ are CC-BY-4.0. Files whose format has no comment (pictures, level files, Tiled maps,
# JSON, the Debian changelog and copyright, the fuzz seeds) are covered by packaging/copyright
# and LICENSE by their paths instead.
#
#   tools/spdx.sh [ROOT]          adds the line where it is missing (again and again: no change)
#   tools/spdx.sh --check [ROOT]  lists the files without one; exit status 1 if there are any
#
# The files are git's (tracked, and new ones not ignored), or every file outside the build
# folders when ROOT is no git checkout.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
root=${1:-$(dirname "$0")/..}
cd "$root"

list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -z | tr '\0' '\n' | sort -u
  else
    find . -type f ! -path './.git/*' ! -path './build*' ! -path '*/node_modules/*' | sed 's|^\./||' | sort
  fi
}

# Formats without comments, and documents: covered by path.
exempt() {
  case "$1" in
    *.png | *.gif | *.wav | *.dat | *.tmj | *.tsx | *.tiled-project | *.json | *.webmanifest | *.md) return 0 ;;
    LICENSE | packaging/changelog | packaging/copyright | fuzz/corpus/*) return 0 ;;
  esac
  # Anything binary (a NUL byte or no text at all) has nowhere to put a comment either.
  [ -s "$1" ] && ! grep -qI . "$1"
}

# How a comment is written in the file: prints the line for the licence given.
comment_for() {
  local file=$1
  local line="SPDX-License-Identifier: $2"
  case "$file" in
    *.cpp | *.h | *.js | *.mjs) echo "// $line" ;;
    *.css) echo "/* $line */" ;;
    *.html | *.xml | *.xml.in | *.svg | *.svg.in) echo "<!-- $line -->" ;;
    *.[1-9]) echo ".\\\" $line" ;;
    *.ini | assets/levels/*.txt | tests/fixtures/*.txt) echo "; $line" ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | Makefile | */Makefile | .ci/* | .gitignore | \
      .clang-format | *.yml | *.yaml | *.supp | *.in | *.txt | *.cells | *.terrain | *.known | \
      *.solution | *.sound | *.song | packaging/lintian-overrides)
      echo "# $line" ;;
    *) return 1 ;;
  esac
}

licence_for() {
  case "$1" in
    assets/*) echo "CC-BY-4.0" ;;
    *) echo "MIT" ;;
  esac
}

# Lines that must stay first: a shebang, the XML declaration, an HTML doctype, a roff
# preprocessor hint.
keeps_first_line() {
  head -n 1 "$1" | grep -qE '^(#!|<\?xml|<!DOCTYPE|<!doctype|'"'"'\\")'
}

missing=()
unknown=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  exempt "$file" && continue
  head -n 5 "$file" | grep -q 'SPDX-License-Identifier:' && continue
  if ! line=$(comment_for "$file" "$(licence_for "$file")"); then
    unknown+=("$file")
    continue
  fi
  if [ $check -eq 1 ]; then
    missing+=("$file")
    continue
  fi
  tmp=$(mktemp "$file.spdx.XXXXXX")
  if keeps_first_line "$file"; then
    { head -n 1 "$file"; printf '%s\n' "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "added: $file"
done < <(list_files)

status=0
if [ ${#missing[@]} -gt 0 ]; then
  printf '%s: no SPDX-License-Identifier line (tools/spdx.sh adds it)\n' "${missing[@]}"
  status=1
fi
if [ ${#unknown[@]} -gt 0 ]; then
  printf '%s: no SPDX-License-Identifier line, and tools/spdx.sh knows no comment for this kind of file: write one in its first lines, or add its kind to tools/spdx.sh\n' "${unknown[@]}"
  status=1
fi
exit $status
