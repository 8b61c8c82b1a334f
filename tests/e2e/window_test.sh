#!/usr/bin/env bash
# One end-to-end test of the real game in a real window on a virtual X server of its own.
#   window_test.sh CASE WANDER TOOL CLOSER
# CASE: size | screenshot | arrow | giveup | escape | close | missing-gfx | small-gfx | no-display
#       | sound | mute | no-audio.
# Every wait polls for what it expects, up to a bound; none depends on a fixed sleep.
set -euo pipefail
case_name=$1
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
wander=$(absolute "$2") tool=$(absolute "$3") closer=$(absolute "$4")
bound=30  # seconds any one wait may take on a loaded machine

work=$(mktemp -d "${TMPDIR:-/tmp}/wander-e2e.XXXXXX")
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  for log in stderr check.log xvfb.log; do
    [ -s "$work/$log" ] && { echo "--- $log"; cat "$work/$log"; } >&2
  done
  exit 1
}

# Runs "$@" until it succeeds, for at most $bound seconds.
wait_for() {
  local deadline=$((SECONDS + bound))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

start_xvfb() {
  # -r: no auto-repeat, so a held key gives one key-down; -displayfd: a free display of our own.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -r -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The sound goes nowhere unless a case asks for a driver; HOME and the settings are our own.
audio_driver=dummy game_args=()
export HOME="$work" XDG_CONFIG_HOME="$work/config"

# Starts the game in the fixture folder; its exit status lands in $work/status.
start_game() {
  (
    cd "$work/game"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="$audio_driver" SDL_DISKAUDIOFILE="$work/audio.raw" \
      "$wander" ${game_args[@]+"${game_args[@]}"} 2>"$work/stderr" &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/status"
  ) &
  wait_for test -s "$work/pid" || fail "the game did not start"
  game_pid=$(cat "$work/pid")
}

window_shown() {
  [ -s "$work/status" ] && fail "the game ended early, status $(cat "$work/status")"
  wid=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  [ -n "$wid" ]
}

find_window() {
  wait_for window_shown || fail "no window appeared"
  timeout "$bound" xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
}

expect_exit() {
  wait_for test -s "$work/status" || fail "the game did not end"
  local status
  status=$(cat "$work/status")
  game_pid=""
  [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

shot_shows() {
  /usr/bin/import -window "$wid" "png:$work/shot.png" 2>/dev/null &&
    "$tool" check "$work/shot.png" "$work/game" "$1" 2>"$work/check.log"
}

# Whether the disk audio driver's file holds a sound (a non-zero byte) after its first $1 bytes.
sound_after() {
  [ -s "$work/audio.raw" ] && [ "$(tail -c +$(($1 + 1)) "$work/audio.raw" | tr -d '\000' | head -c 1 | wc -c)" = 1 ]
}
audio_bytes() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }
# Whether at least $1 bytes of sound have been written (the disk driver writes in real time).
audio_past() { [ "$(audio_bytes)" -ge "$1" ]; }
second=96000  # bytes of one second: 48000 16-bit mono frames

"$tool" fixture "$work/game"
cp -r "$(dirname "$wander")/../game/sounds" "$work/game/"

case "$case_name" in
  size)
    start_xvfb; start_game; find_window
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "window is ${WIDTH}x${HEIGHT}"
    xdotool keydown Escape
    expect_exit 0
    ;;
  screenshot)
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the first frame"
    # A window that was hidden has lost its contents: the next pass must show all of it again,
    # not only what changed.
    xdotool windowunmap --sync "$wid" && xdotool windowmap --sync "$wid" || fail "cannot hide and show the window"
    wait_for shot_shows prompt || fail "the window did not redraw after it was shown again"
    xdotool keydown Escape
    expect_exit 0
    ;;
  arrow)
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the waiting prompt"
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    xdotool keydown Escape
    expect_exit 0
    ;;
  giveup)
    # Backspace gives the figure up: a life goes and the waiting prompt is back.
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the waiting prompt"
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    xdotool key BackSpace
    wait_for shot_shows gave-up || fail "Backspace did not cost the figure's life"
    xdotool keydown Escape
    expect_exit 0
    ;;
  escape)
    start_xvfb; start_game; find_window
    xdotool keydown Escape
    expect_exit 0
    ;;
  close)
    start_xvfb; start_game; find_window
    "$closer" "$wid" || fail "cannot send the close request"
    expect_exit 0
    ;;
  missing-gfx | small-gfx)
    # No display at all: the picture must be refused before any window is tried.
    if [ "$case_name" = missing-gfx ]; then rm "$work/game/gfx.png"; else "$tool" tiny-gfx "$work/game/gfx.png"; fi
    export DISPLAY=":no-such-display"
    start_game
    expect_exit 1
    if [ "$case_name" = missing-gfx ]; then
      # Without gfx.png the folder is no game folder: the message says so of each place looked.
      grep -qF "$work/game (the current directory): holds no gfx.png" "$work/stderr" ||
        fail "no message naming the folder and its missing gfx.png"
    else
      grep -q '^gfx\.png: ' "$work/stderr" || fail "no message naming gfx.png"
    fi
    ;;
  no-display)
    unset DISPLAY WAYLAND_DISPLAY
    (cd "$work/game" && timeout "$bound" env -u SDL_VIDEODRIVER "$wander" 2>"$work/stderr") && status=0 || status=$?
    [ "$status" = 1 ] || fail "exit status $status, expected 1"
    grep -q '^no display' "$work/stderr" || fail "no \"no display\" message"
    ;;
  sound)
    # The game's own sounds reach the device: the new game's at the start, then a spawn's.
    audio_driver=disk
    start_xvfb; start_game; find_window
    wait_for sound_after 0 || fail "no sound at the start of a new game"
    wait_for audio_past $second || fail "the sound device writes nothing"
    from=$(audio_bytes)
    sound_after "$from" && fail "still sounding a second after the start"
    xdotool key Right
    wait_for sound_after "$from" || fail "the spawn made no sound"
    xdotool keydown Escape
    expect_exit 0
    ;;
  mute)
    # --mute starts silent; M brings the sound back.
    audio_driver=disk game_args=(--mute)
    start_xvfb; start_game; find_window
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    from=$(audio_bytes)
    wait_for audio_past $((from + second)) || fail "the sound device writes nothing"
    sound_after 0 && fail "sound while muted"
    xdotool key m
    from=$(audio_bytes)
    xdotool key Up
    wait_for sound_after "$from" || fail "M did not bring the sound back"
    xdotool keydown Escape
    expect_exit 0
    ;;
  no-audio)
    # An audio driver that does not exist: no sound, and the game is the same.
    audio_driver=no-such-driver
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the waiting prompt"
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    xdotool keydown Escape
    expect_exit 0
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "ok ($case_name)"
