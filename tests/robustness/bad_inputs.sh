#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Hands the real programs one bad game folder after another and checks each answer: exit status
# 1 and one line on standard error naming the file and the fault, no crash, no sanitizer report.
# Pictures in unusual stored formats must draw exactly what the same pixels draw as plain RGBA.
# Prints docs/robustness.md, made from the programs' own messages; with --check DOC it also
# fails when DOC differs from that.
#
#   bash tests/robustness/bad_inputs.sh BIN_DIR GAME_DIR [--check DOC] > docs/robustness.md
#
# BIN_DIR holds wander, wander-sim and png-variant; GAME_DIR is a built game folder (gfx.png,
# maps/). The windowed game runs on SDL's dummy video driver: every fault here ends it before
# its first pass.
set -uo pipefail
bin=${1:?usage: bad_inputs.sh BIN_DIR GAME_DIR [--check DOC]}
game=${2:?usage: bad_inputs.sh BIN_DIR GAME_DIR [--check DOC]}
check=${4:-}
[ "${3:-}" = "--check" ] || check=""
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$bin" && pwd)
corpus="$here/../../fuzz/corpus/level_file"
for f in "$bin/wander" "$bin/wander-sim" "$bin/png-variant" "$game/gfx.png"; do
  [ -e "$f" ] || { echo "bad_inputs: $f is missing (build first)" >&2; exit 1; }
done
first_level=$(ls "$game/maps" | grep '\.dat$' | head -1)
[ -n "$first_level" ] || { echo "bad_inputs: no level in $game/maps" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"  # the runs as nobody (below) must reach the game folders
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
faults=0
doc="$work/doc.md"

# A fresh copy of the game folder; prints its path.
fresh() {
  local dir
  dir=$(mktemp -d "$work/game.XXXXXX")
  chmod 755 "$dir"
  cp "$game/gfx.png" "$dir/"
  mkdir "$dir/maps"
  cp "$game/maps/$first_level" "$dir/maps/"
  echo "$dir"
}

# Runs a program in a game folder: the windowed game there as its working directory, or
# wander-sim with --dir. Leaves the exit status in $status and standard error in $message,
# with the folder's path written as GAME so that the text is the same on every machine.
play() {
  local program=$1 dir=$2
  # A home of the run's own: no settings or progress of the machine's user are read or written.
  local as=(env HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME=)
  # A file its owner cannot read is still readable by root: the game then runs as nobody.
  if [ -n "${as_nobody:-}" ] && [ "$(id -u)" -eq 0 ]; then
    as+=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  # ${extra[@]}: more arguments for the program (wander-level's are all there).
  if [ "$program" = wander ]; then
    # Named with --dir, so that no other place where a game might lie is looked at.
    (cd "$dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 "${as[@]}" "$bin/wander" \
      --dir "$dir" "${extra[@]}" >"$work/out" 2>"$work/err")
  elif [ "$program" = wander-level ]; then
    (cd "$dir" && timeout 60 "${as[@]}" "$bin/wander-level" "${extra[@]}" >"$work/out" 2>"$work/err")
  else
    timeout 60 "${as[@]}" "$bin/wander-sim" --dir "$dir" --passes 2 --shot "1:$dir/shot.png" \
      --scale 1 "${extra[@]}" >"$work/out" 2>"$work/err"
  fi
  status=$?
  message=$(sed "s|$dir|GAME|g" "$work/err")
}
extra=()

# The message as a table cell: each line in code, lines apart.
cell() {
  printf '%s\n' "$1" | sed 's/^/`/; s/$/`/' | paste -sd '|' | sed 's/|/<br>/g'
}

# expect_warning "what" PROGRAM DIR FILE [STATUS]: the run must end with STATUS (0: the game
# goes on) and what it said must name FILE; the lines go into the table. A run that had to be
# stopped (a wait on a named pipe, say) is a fault.
expect_warning() {
  local what=$1 program=$2 dir=$3 file=$4 want=${5:-0}
  play "$program" "$dir"
  if [ "$status" -ne "$want" ] || [[ "$message" != *"$file"* ]] ||
    grep -qE 'Sanitizer|runtime error|terminate|Aborted' "$work/err"; then
    echo "FAULT: $what: $program exited $status; wanted $want and a line naming $file; it said:" >&2
    cat "$work/err" >&2
    faults=$((faults + 1))
  fi
  printf '| %s | %s | %s |\n' "$what" "$(cell "$message")" "$status" >>"$doc"
}

# expect_refusal "what is wrong" PROGRAM DIR FILE: the run must end with status 1 and one line
# that names FILE; the line goes into the table.
expect_refusal() {
  local what=$1 program=$2 dir=$3 file=$4
  play "$program" "$dir"
  local lines
  lines=$(printf '%s\n' "$message" | grep -c .)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$message" != *"$file"* ]] ||
    grep -qE 'Sanitizer|runtime error|terminate|Aborted' "$work/err"; then
    echo "FAULT: $what: $program exited $status; wanted 1 and one line naming $file; it said:" >&2
    cat "$work/err" >&2
    faults=$((faults + 1))
  fi
  printf '| %s | `%s` | %s |\n' "$what" "$message" "$status" >>"$doc"
}

table() {
  printf '\n## %s\n\n%s\n\n| %s | message | exit |\n|---|---|---|\n' "$1" "$2" "${3:-bad input}" >>"$doc"
}

cat >"$doc" <<'HEAD'
# What the game says about bad files

The game and its tools refuse every bad input with one line on standard error, `FILE: fault`
or `FILE:POSITION: fault`, and exit status 1; nothing is half-loaded and nothing crashes. This
page is made by `tests/robustness/bad_inputs.sh` from the programs' own output, and the test
`robustness.bad_inputs` fails when the programs and this page disagree. `GAME` stands for the
absolute path of the game folder (given to `wander` with `--dir`, and its working directory).

Regenerate it after changing a message:
`bash tests/robustness/bad_inputs.sh build/bin build/game > docs/robustness.md`
HEAD

# --- the picture -------------------------------------------------------------------------------
table "The picture: gfx.png" "Read by \`wander\` before any window opens."
d=$(fresh); rm "$d/gfx.png"
expect_refusal "no gfx.png" wander "$d" gfx.png
d=$(fresh); : >"$d/gfx.png"
expect_refusal "empty gfx.png" wander "$d" gfx.png
d=$(fresh); head -c "$(($(stat -c %s "$game/gfx.png") / 2))" "$game/gfx.png" >"$d/gfx.png"
expect_refusal "gfx.png cut off halfway" wander "$d" gfx.png
d=$(fresh); head -c 33 "$game/gfx.png" >"$d/gfx.png"
expect_refusal "gfx.png cut off after its header" wander "$d" gfx.png
d=$(fresh); printf '\xff' | dd of="$d/gfx.png" bs=1 seek=20 conv=notrunc status=none
expect_refusal "gfx.png with a corrupt header (checksum fails)" wander "$d" gfx.png
# The first byte of the compressed pixels, so that the fault is the same whatever the art.
d=$(fresh); idat=$(grep -obUa IDAT "$game/gfx.png" | head -1 | cut -d: -f1)
printf '\x00' | dd of="$d/gfx.png" bs=1 seek=$((idat + 4)) conv=notrunc status=none
expect_refusal "gfx.png with corrupt picture data" wander "$d" gfx.png
d=$(fresh); echo "this is not a picture" >"$d/gfx.png"
expect_refusal "gfx.png that is not a PNG (text)" wander "$d" gfx.png
d=$(fresh); printf 'GIF89a\1\0\1\0\0\0\0;' >"$d/gfx.png"
expect_refusal "gfx.png that is a GIF" wander "$d" gfx.png
d=$(fresh); cp "$here/huge-claim.png" "$d/gfx.png"
expect_refusal "gfx.png of 334 bytes whose header claims 16384x16384 pixels" wander "$d" gfx.png
d=$(fresh); "$bin/png-variant" "$game/gfx.png" "$d/gfx.png" crop64
expect_refusal "gfx.png of 64x64 pixels, too small" wander "$d" gfx.png
d=$(fresh); rm "$d/gfx.png"; mkdir "$d/gfx.png"
expect_refusal "gfx.png is a folder" wander "$d" gfx.png
d=$(fresh); chmod 000 "$d/gfx.png"
as_nobody=1 expect_refusal "gfx.png that cannot be read (no permission)" wander "$d" gfx.png

# --- the level list ----------------------------------------------------------------------------
table "The level list: maps/" "Read by \`wander\` before any window opens."
d=$(fresh); rm -r "$d/maps"
expect_refusal "no maps folder" wander "$d" "maps folder"
d=$(fresh); rm "$d/maps/"*
expect_refusal "an empty maps folder" wander "$d" GAME/maps
d=$(fresh); rm "$d/maps/"*; touch "$d/maps/notes.txt" "$d/maps/level.DAT" "$d/maps/level.dat.bak"
expect_refusal "maps holds no name ending in .dat" wander "$d" GAME/maps
d=$(fresh); rm -r "$d/maps"; touch "$d/maps"
expect_refusal "maps is a file, not a folder" wander "$d" "maps folder"
d=$(fresh); rm "$d/maps/"*; mkdir "$d/maps/x.dat"
expect_refusal "maps/x.dat is a folder" wander "$d" x.dat
d=$(fresh); rm "$d/maps/"*; ln -s "$d/nowhere.dat" "$d/maps/x.dat"
expect_refusal "maps/x.dat is a link to nothing" wander "$d" x.dat
d=$(fresh); chmod 000 "$d/maps/$first_level"
as_nobody=1 expect_refusal "a level that cannot be read (no permission)" wander "$d" "$first_level"
d=$(fresh); chmod 000 "$d/maps"
as_nobody=1 expect_refusal "a maps folder that cannot be read (no permission)" wander "$d" GAME/maps

# --- level files -------------------------------------------------------------------------------
table "Level files" "Each malformed level of the loader's table (fuzz/corpus/level_file/refused-*), as the first level of a game folder, read by \`wander\`."
for f in "$corpus"/refused-*.dat; do
  name=$(basename "$f" .dat)
  d=$(fresh); rm "$d/maps/"*; cp "$f" "$d/maps/01.dat"
  expect_refusal "${name#refused-}" wander "$d" 01.dat
done

# --- unusual picture formats -------------------------------------------------------------------
table "Pictures in unusual formats" "\`wander-sim\` draws a frame from each; it must match the frame drawn from the same pixels stored as plain 8-bit RGBA, pixel for pixel (the grey one: the same grey pixels stored as RGBA)." "picture"
reference() {  # the frame drawn from a given gfx.png
  local d
  d=$(fresh); cp "$1" "$d/gfx.png"
  play wander-sim "$d"
  cp "$d/shot.png" "$2" 2>/dev/null
}
reference "$game/gfx.png" "$work/plain.png"
"$bin/png-variant" "$game/gfx.png" "$work/grey-rgba.png" grey-rgba
reference "$work/grey-rgba.png" "$work/grey.png"
for variant in palette:plain rgba16:plain rgba-interlaced:plain grey-alpha:grey; do
  format=${variant%%:*}; expected=${variant#*:}
  d=$(fresh)
  if ! "$bin/png-variant" "$game/gfx.png" "$d/gfx.png" "$format" 2>"$work/err"; then
    printf '| gfx.png stored as %s | not made: %s | - |\n' "$format" "$(cat "$work/err")" >>"$doc"
    continue
  fi
  play wander-sim "$d"
  if [ "$status" -ne 0 ] || ! cmp -s "$d/shot.png" "$work/$expected.png"; then
    echo "FAULT: gfx.png stored as $format: exit $status, frame differs from plain RGBA" >&2
    cat "$work/err" >&2
    faults=$((faults + 1))
  fi
  if [ "$status" -eq 0 ] && [ -z "$message" ]; then message="draws the same frame"; fi
  printf '| gfx.png stored as %s | %s | %s |\n' "$format" "$message" "$status" >>"$doc"
done

cat "$doc"
if [ -n "$check" ] && ! diff -u "$check" "$doc" >&2; then
  echo "FAULT: $check differs from what the programs say now; regenerate it:" >&2
  echo "  bash tests/robustness/bad_inputs.sh build/bin build/game > docs/robustness.md" >&2
  faults=$((faults + 1))
fi
[ "$faults" -eq 0 ] || { echo "bad_inputs: $faults fault(s)" >&2; exit 1; }
