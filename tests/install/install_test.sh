#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed game: `cmake --install` of the build into a prefix of its own, then the game
# started from a folder that has nothing to do with it.
#   install_test.sh CASE BUILD SOURCE TOOL
# CASE: anywhere | level | bad-dir | level-range | help | controls | identity | stripped.
# Every wait polls for what it expects, up to a bound; none depends on a fixed sleep.
set -euo pipefail
case_name=$1 build=$2 source=$3 tool=$4
bound=60  # seconds any one wait may take on a loaded machine (only a failure waits so long)

work_name=install fail_logs="stdout stderr check.log install.log"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_work.sh"

# wait_for and start_xvfb.
xvfb_screen=1024x768x24
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/game_process.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
wander=$prefix/games/wander
data=$prefix/share/games/wander
mkdir "$work/elsewhere"
cd "$work/elsewhere"

# Starts the installed game with "$@"; its exit status lands in $work/status.
start_game() { launch_game env SDL_VIDEODRIVER=x11 "$wander" "$@"; }

shot_shows_level() {
  /usr/bin/import -window "$wid" "png:$work/shot.png" 2>/dev/null &&
    "$tool" check "$work/shot.png" "$data" prompt "$1" 2>"$work/check.log"
}

# Runs the installed game without a display; its status in $status.
run_game() {
  status=0
  timeout "$bound" env -u DISPLAY "$wander" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
}

case "$case_name" in
  anywhere | level)
    # Straight in play, as without a title (--level does so by itself).
    level=1 args=(--no-title)
    [ "$case_name" = level ] && level=3 args=(--level 3)
    start_xvfb
    start_game "${args[@]}"
    wait_for window_shown || fail "no window appeared"
    wait_for shot_shows_level "$level" || fail "the window never showed level $level's first frame"
    timeout "$bound" xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
    xdotool keydown Escape
    expect_exit 0
    ;;
  bad-dir)
    mkdir "$work/no-game" "$work/no-game/maps"
    run_game --dir "$work/no-game"
    [ "$status" = 1 ] || fail "exit status $status, expected 1"
    grep -qF "$work/no-game: not a game folder: holds no gfx.png" "$work/stderr" ||
      fail "the message does not name the folder and its missing gfx.png"
    ;;
  level-range)
    # One past the installed pack's last level, however many it has.
    count=$(find "$data/maps" -maxdepth 1 -name '*.dat' | wc -l)
    run_game --level $((count + 1))
    [ "$status" = 2 ] || fail "exit status $status, expected 2"
    grep -qF "has levels 1 to $count" "$work/stderr" || fail "the message does not give the range"
    ;;
  help)
    run_game --help
    [ "$status" = 0 ] || fail "exit status $status, expected 0"
    grep -q '^Usage: wander ' "$work/stdout" || fail "no usage line"
    grep -q -- '--level N' "$work/stdout" || fail "--help does not name --level"
    ;;
  controls)
    # Every key and pad button that --help names is named by the manual page's controls and
    # the README's: the names before each line's description, without what stands in brackets.
    run_game --help
    names=$(awk '/^(Keys|Gamepad)/ { on = 1; next } /^$/ { on = 0 } on' "$work/stdout" |
            sed -E 's/^ +//; s/  .*//; s/\([^)]*\)//g' | tr ',/' '\n\n' | sed -E 's/^ +//; s/ +$//' |
            grep .)
    [ "$(grep -c . <<<"$names")" -ge 10 ] || fail "--help names few controls: $names"
    page=$(sed -n '/^\.SH CONTROLS/,/^\.SH OPTIONS/p' "$source/packaging/man/wander.6")
    readme=$(sed -n '/^## Playing/,/^## Installing/p' "$source/README.md")
    while read -r name; do
      grep -qwF -- "$name" <<<"$page" || fail "the manual page's controls do not name $name"
      grep -qwF -- "$name" <<<"$readme" || fail "the README's controls do not name $name"
    done <<<"$names"
    ;;
  identity)
    # One id names the menu entry, its icons, the metainfo and the window's class.
    desktop=$(ls "$prefix"/share/applications/*.desktop)
    id=$(basename "$desktop" .desktop)
    for key in Icon StartupWMClass; do
      [ "$(sed -n "s/^$key=//p" "$desktop")" = "$id" ] || fail "the menu entry's $key is not $id"
    done
    for file in share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
                share/metainfo/$id.metainfo.xml; do
      [ -s "$prefix/$file" ] || fail "no $file"
    done
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
      "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo launches no $id.desktop"
    start_xvfb
    start_game --no-title
    wait_for window_shown || fail "no window appeared"
    class=$(xprop -id "$wid" WM_CLASS)
    [ "$class" = "WM_CLASS(STRING) = \"$id\", \"$id\"" ] || fail "the window's class: $class"
    timeout "$bound" xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
    xdotool keydown Escape
    expect_exit 0
    ;;
  stripped)
    # What `make install` does: a stripped installation, with nothing for the packagers' tools.
    DESTDIR=$work/dest cmake --install "$build" --strip --prefix /usr/local >"$work/install.log" 2>&1 ||
      fail "cmake --install --strip failed"
    for program in games/wander bin/wander-sim bin/wander-level; do
      sections=$(readelf -S -W "$work/dest/usr/local/$program") || fail "$program is no program"
      for section in .symtab .debug_info .comment; do
        ! grep -qF " $section " <<<"$sections" || fail "$program keeps its $section section"
      done
    done
    [ -z "$(find "$work/dest" -path '*lintian*')" ] || fail "a lintian file outside the package"
    "$work/dest/usr/local/games/wander" --version >"$work/stdout" 2>"$work/stderr" ||
      fail "the stripped game does not run"
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "ok ($case_name)"
