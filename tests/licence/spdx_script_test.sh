#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/spdx.sh on a small tree outside git: each kind of file gets its own comment with the
# licence of its folder, after a line that must stay first; pictures and JSON are left alone;
# a file of a kind it does not know is named; a second run changes nothing.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/wander-spdx.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/src" "$work/tools" "$work/assets/levels" "$work/assets/sound" "$work/web" \
         "$work/packaging/man"
printf 'int x;\n' >"$work/src/a.cpp"
printf '#!/usr/bin/env bash\necho hi\n' >"$work/tools/run.sh"
printf '; a level\nsize 1 1\n' >"$work/assets/levels/01-one.txt"
printf 'pitch 440\n' >"$work/assets/sound/beep.sound"
printf '<!doctype html>\n<html></html>\n' >"$work/web/index.html"
printf '.TH X 6\n' >"$work/packaging/man/x.6"
printf '// SPDX-License-Identifier: MIT\nint y;\n' >"$work/src/done.h"
printf '\x89PNG\r\n\x1a\n\0\0' >"$work/src/picture.png"
printf '\0\1\2' >"$work/assets/levels/01-one.dat"
printf '{}\n' >"$work/web/data.json"
printf 'what am I\n' >"$work/notes.weird"
chmod +x "$work/tools/run.sh"
untouched() { (cd "$work" && md5sum src/picture.png assets/levels/01-one.dat web/data.json); }
untouched_before=$(untouched)

out=$(bash "$script" "$work") && fail "an unknown kind of file passed"
grep -q '^notes.weird: .*knows no comment' <<<"$out" || fail "the unknown file is not named: $out"

expect_line() {  # FILE LINE-NUMBER TEXT
  [ "$(sed -n "$2p" "$work/$1")" = "$3" ] || fail "$1 line $2 is '$(sed -n "$2p" "$work/$1")'"
}
expect_line src/a.cpp 1 '// SPDX-License-Identifier: MIT'
expect_line src/a.cpp 2 'int x;'
expect_line tools/run.sh 1 '#!/usr/bin/env bash'
expect_line tools/run.sh 2 '# SPDX-License-Identifier: MIT'
expect_line assets/levels/01-one.txt 1 '; SPDX-License-Identifier: CC-BY-4.0'
expect_line assets/sound/beep.sound 1 '# SPDX-License-Identifier: CC-BY-4.0'
expect_line web/index.html 2 '<!-- SPDX-License-Identifier: MIT -->'
expect_line packaging/man/x.6 1 '.\" SPDX-License-Identifier: MIT'
expect_line src/done.h 2 'int y;'
[ -x "$work/tools/run.sh" ] || fail "run.sh lost its execute bit"
[ "$(untouched)" = "$untouched_before" ] || fail "a picture, level file or JSON file was changed"

rm "$work/notes.weird"
before=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
bash "$script" "$work" >/dev/null || fail "the second run failed"
bash "$script" --check "$work" || fail "--check finds files the script just did"
after=$(cd "$work" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "a second run changed files"

printf 'int z;\n' >"$work/src/new.cpp"
out=$(bash "$script" --check "$work") && fail "--check passed a file without the line"
[ "$out" = "src/new.cpp: no SPDX-License-Identifier line (tools/spdx.sh adds it)" ] ||
  fail "--check said: $out"
[ "$(cat "$work/src/new.cpp")" = 'int z;' ] || fail "--check changed the file"
echo "ok"
