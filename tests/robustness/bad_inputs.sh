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
# BIN_DIR holds wander, wander-sim, wander-level and png-variant; GAME_DIR is a built game
# folder (gfx.png, maps/). The windowed game runs on SDL's dummy video driver: every fault of a
# game folder ends it before its first pass, and a replay of one pass ends the runs that go on.
set -uo pipefail
bin=${1:?usage: bad_inputs.sh BIN_DIR GAME_DIR [--check DOC]}
game=${2:?usage: bad_inputs.sh BIN_DIR GAME_DIR [--check DOC]}
check=${4:-}
[ "${3:-}" = "--check" ] || check=""
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$bin" && pwd)
corpus="$here/../../fuzz/corpus/level_file"
for f in "$bin/wander" "$bin/wander-sim" "$bin/wander-level" "$bin/png-variant" "$game/gfx.png"; do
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
    # Named with --dir, so that no other place where a game might lie is looked at; straight in
    # play, where a level is loaded.
    (cd "$dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 "${as[@]}" "$bin/wander" \
      --dir "$dir" --no-title "${extra[@]}" >"$work/out" 2>"$work/err")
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
  local said
  said=$(cell "$message")
  [ -n "$message" ] || said="says nothing"
  printf '| %s | %s | %s |\n' "$what" "$said" "$status" >>"$doc"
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

# A file of SIZE bytes that costs no disk.
sparse() { : >"$1"; truncate -s "$2" "$1"; }
# NUMBER opening brackets, then as many closing ones.
nested() { head -c "$1" /dev/zero | tr '\0' '['; head -c "$1" /dev/zero | tr '\0' ']'; }
one_pass="$work/one-pass.txt"
printf '0 R\n' >"$one_pass"

# --- the player's files ------------------------------------------------------------------------
table "The player's files: settings.ini and progress.ini" "Read by \`wander\` at its start (here named with \`--config\`, and a replay of one pass ends the run). A file that is there but cannot be read is left as it is: the game plays with the defaults and saves no change over it. A settings file keeps every line the player wrote: a save changes only the values that changed, in place. progress.ini is read and kept the same way, with the same size limit."
d=$(fresh); mkfifo "$d/settings.ini"
extra=(--config "$d/settings.ini" --replay "$one_pass")
expect_warning "settings.ini is a named pipe (read without waiting)" wander "$d" settings.ini
[ -p "$d/settings.ini" ] || { echo "FAULT: the named pipe was replaced" >&2; faults=$((faults + 1)); }
d=$(fresh); ln -s /dev/zero "$d/settings.ini"
extra=(--config "$d/settings.ini" --replay "$one_pass")
expect_warning "settings.ini is a link to /dev/zero" wander "$d" settings.ini
d=$(fresh); sparse "$d/settings.ini" 2M
extra=(--config "$d/settings.ini" --replay "$one_pass")
expect_warning "settings.ini of 2 MiB" wander "$d" settings.ini
d=$(fresh); { printf '[window]\nfullscreen = '; head -c 500000 /dev/zero | tr '\0' y; printf '\n'; } >"$d/settings.ini"
extra=(--config "$d/settings.ini" --replay "$one_pass")
expect_warning "settings.ini with a value of 500 kB (quoted short)" wander "$d" settings.ini
extra=()

# --- recordings --------------------------------------------------------------------------------
table "Recordings and key scripts" "Played by \`wander-sim --input\` (and \`wander --replay\`). The game writes each line of a recording whole and takes back a line a full disk cut; a recording whose last line is cut all the same plays up to the line before."
d=$(fresh); printf '# wander recording: made by the game\nstart 1\n0 R\n68' >"$d/cut.txt"
extra=(--input "$d/cut.txt")
expect_warning "a recording whose last line was cut" wander-sim "$d" cut.txt
d=$(fresh); mkfifo "$d/keys.txt"
extra=(--input "$d/keys.txt")
expect_warning "a key script that is a named pipe" wander-sim "$d" keys.txt 2
extra=()

# --- level names -------------------------------------------------------------------------------
table "Level names and odd level files" "Read by \`wander\`; stored paths name a level as \`maps\\NAME\`, so a name with a backslash cannot be one."
d=$(fresh); cp "$game/maps/$first_level" "$d/maps/02-a\\b.dat"
extra=(--replay "$one_pass")
expect_warning "maps/02-a\\b.dat beside a good level (left out; the rest plays, its progress kept)" wander "$d" 'a\b.dat'
extra=()
d=$(fresh); rm "$d/maps/"*; mkfifo "$d/maps/01.dat"
expect_refusal "maps/01.dat is a named pipe (refused without waiting)" wander "$d" 01.dat
d=$(fresh); rm "$d/maps/"*; sparse "$d/maps/01.dat" 65M
expect_refusal "maps/01.dat of 65 MiB" wander "$d" 01.dat
d=$(fresh); { cat "$here/huge-claim.png"; head -c 1048576 /dev/zero; } >"$d/gfx.png"
expect_refusal "gfx.png of 1 MB whose header claims 16384x16384 pixels (refused before any large allocation)" wander "$d" gfx.png
d=$(fresh); ln -sf /dev/zero "$d/gfx.png"
expect_refusal "gfx.png is a link to /dev/zero" wander "$d" gfx.png

# --- Tiled maps --------------------------------------------------------------------------------
table "Tiled maps for wander-level" "\`wander-level check\` on maps made to break it (\`build\`, \`text\` and \`tiled\` read them alike). Lists and objects may nest at most 64 deep, a map may hold at most 256 MiB and a tileset 4 MiB; no input makes the reader recurse deeper."
# A map of 2 x 1 cells: BACK-DATA, the group's PROPERTIES and the TILESETS as JSON.
tiled_map() {
  printf '{"orientation": "orthogonal", "tilewidth": 8, "tileheight": 8, "width": %s, "height": 1,\n' "${4:-2}"
  printf ' "tilesets": %s,\n' "$3"
  printf ' "layers": [{"type": "group", "name": "layer 0", "properties": %s, "layers": [\n' "$2"
  printf '  {"type": "tilelayer", "name": "back", "width": 2, "height": 1, "data": %s},\n' "$1"
  printf '  {"type": "tilelayer", "name": "front", "width": 2, "height": 1, "data": [1, 0]}]}]}\n'
}
# check_map "what" MAP: wander-level check refuses the map of the game folder $d, naming it.
check_map() {
  extra=(check "$2")
  expect_warning "$1" wander-level "$d" "$2" 1
}
ours='[{"firstgid": 1, "name": "wander"}]'
good_data='[100, 100]'
d=$(fresh)
tiled_map "$good_data" '[]' "$ours" >"$d/good.tmj"
tiled_map "[$(nested 100000), 100]" '[]' "$ours" >"$d/deep-data.tmj"
check_map "a layer's data nested 100,000 deep" deep-data.tmj
tiled_map "$good_data" "[{\"name\": \"notes\", \"value\": $(nested 5000)}]" "$ours" >"$d/deep-property.tmj"
check_map "a property's value nested 5,000 deep" deep-property.tmj
tiled_map "$good_data" '[]' "$ours" 1e400 >"$d/huge-number.tmj"
check_map "a number of 1e400" huge-number.tmj
tiled_map '[{"id": 1}, 100]' '[]' "$ours" >"$d/object-cell.tmj"
check_map "an object where a tile id belongs" object-cell.tmj
tiled_map "$good_data" '[]' '[{"firstgid": 1, "source": "/dev/zero"}]' >"$d/zero-tileset.tmj"
check_map "a tileset whose source is /dev/zero" zero-tileset.tmj
sparse "$d/large.tsx" 5M
tiled_map "$good_data" '[]' '[{"firstgid": 1, "source": "large.tsx"}]' >"$d/large-tileset.tmj"
check_map "a tileset of 5 MiB" large-tileset.tmj
{
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<tileset version="1.8"'
  for _ in $(seq 17000); do printf ' a="b"'; done
  printf ' name="wander" tilewidth="8" tileheight="8" tilecount="1" columns="1">\n</tileset>\n'
} >"$d/long-root.tsx"
tiled_map "$good_data" '[]' '[{"firstgid": 1, "source": "long-root.tsx"}]' >"$d/long-root.tmj"
extra=(build long-root.tmj long-root.dat)
expect_warning "a tileset whose root tag is 100 kB (\`build\`: it is ours, the level is made)" wander-level "$d" "" 0
[ -s "$d/long-root.dat" ] || { echo "FAULT: the map with the long tileset tag built nothing" >&2; faults=$((faults + 1)); }
mkfifo "$d/pipe.tmj"
check_map "a map that is a named pipe" pipe.tmj
# One bad map among good ones: each is told, and the good ones after it are checked too.
extra=(check huge-number.tmj good.tmj)
play wander-level "$d"
if [ "$status" -ne 1 ] || ! grep -q '^good.tmj:' "$work/out" "$work/err"; then
  echo "FAULT: check stopped at the bad map: exit $status, said: $(cat "$work/out" "$work/err")" >&2
  faults=$((faults + 1))
fi
printf '| %s | %s | %s |\n' "a bad map, then a good one" \
  "$(cell "$(cat "$work/err" "$work/out" | sed "s|$d|GAME|g" | head -2)")" "$status" >>"$doc"
extra=()

# --- size limits -------------------------------------------------------------------------------
{
  printf '\n## Size limits\n\nThe largest file of each kind that the game and its tools read (src/platform/file_limits.h); a larger one is refused as "too large" before it is read. Only regular files are read (a link to one is followed): a folder, a named pipe or a device is refused at once, never waited on.\n\n| file | at most |\n|---|---|\n'
  sed -n 's|^inline constexpr std::uint64_t k[A-Za-z]* = \([0-9]*\) \* kMiB; *// *\(.*\)$|\| \2 \| \1 MiB \||p' \
    "$here/../../src/platform/file_limits.h"
  printf '\ngfx.png may be at most 2048x1024 pixels, all that the cells of the game can use (256 cells of 8x8 in one row; 16 pixels wide, the narrowest that holds both cell images, is 1024 high); a larger one is refused from its header, before its pixels are decoded.\n'
} >>"$doc"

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
