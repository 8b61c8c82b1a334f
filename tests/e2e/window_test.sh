#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One end-to-end test of the real game in a real window on a virtual X server of its own.
#   window_test.sh CASE WANDER TOOL CLOSER
# CASE: size | screenshot | arrow | giveup | escape | close | missing-gfx | small-gfx | no-display
#       | sound | mute | no-audio | resize | fullscreen | pause | focus-pause | pad | pad-quit
#       | help | source | watch | title | title-click.
# Every case but the title's starts straight in play (--no-title), as the game did before its
# title.
# Every wait polls for what it expects, up to a bound; none depends on a fixed sleep.
set -euo pipefail
case_name=$1
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
wander=$(absolute "$2") tool=$(absolute "$3") closer=$(absolute "$4")
bound=60  # seconds any one wait may take on a loaded machine (only a failure waits so long)

work_name=e2e fail_logs="stderr check.log xvfb.log wm.log"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_work.sh"

# wait_for and start_xvfb: a screen large enough for the fullscreen cases.
xvfb_screen=1280x800x24 xvfb_log=$work/xvfb.log
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/game_process.sh"

# The sound goes nowhere unless a case asks for a driver; HOME and the settings are our own.
audio_driver=dummy game_args=() title_args=(--no-title)
export HOME="$work" XDG_CONFIG_HOME="$work/config"

# A window manager on our display, for what only one can do (fullscreen).
start_wm() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # openbox names itself on the root window before it is ready to manage windows: a window
  # mapped in between is never shown. Its client list comes once it has taken over the screen.
  wm_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id'; }
  wait_for wm_ready || fail "openbox did not start"
}

# A settings file of the test's own, with no pause when the focus moves, so that a window
# manager's focus changes do not stop the picture.
printf '[game]\npause_on_focus_loss = off\n' >"$work/settings.ini"

# Starts the game in the fixture folder; its exit status lands in $work/status. GAME_ENV holds
# extra VAR=VALUE words for its environment.
start_game() {
  launch_game env -C "$work/game" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="$audio_driver" \
    SDL_DISKAUDIOFILE="$work/audio.raw" ${GAME_ENV:-} "$wander" --config "$work/settings.ini" \
    ${title_args[@]+"${title_args[@]}"} ${game_args[@]+"${game_args[@]}"}
}

# shot_shows WHAT [FACTOR X Y]: the window shows the first frame (or no prompt), placed so.
shot_shows() {
  /usr/bin/import -window "$wid" "png:$work/shot.png" 2>/dev/null &&
    "$tool" check "$work/shot.png" "$work/game" "$@" 2>"$work/check.log"
}

window_size_is() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}

# Two screenshots a second apart: the same (still) or not (moving).
shots_a_second_apart() {
  /usr/bin/import -window "$wid" "png:$work/a.png" 2>/dev/null || return 1
  sleep 1
  /usr/bin/import -window "$wid" "png:$work/b.png" 2>/dev/null || return 1
  if [ "$1" = still ]; then "$tool" same "$work/a.png" "$work/b.png" 2>/dev/null
  else ! "$tool" same "$work/a.png" "$work/b.png" 2>/dev/null; fi
}

# Whether the disk audio driver's file holds a sound (a non-zero byte) after its first $1 bytes.
sound_after() {
  [ -s "$work/audio.raw" ] && [ "$(tail -c +$(($1 + 1)) "$work/audio.raw" | tr -d '\000' | head -c 1 | wc -c)" = 1 ]
}
audio_bytes() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }
# Whether at least $1 bytes of sound have been written (the disk driver writes in real time).
audio_past() { [ "$(audio_bytes)" -ge "$1" ]; }
second=96000  # bytes of one second: 48000 16-bit mono frames

# Four little-endian bytes of a number.
le32() { printf "$(printf '\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $(($1 >> 24)))"; }
# A tenth of a second of square wave as 8-bit unsigned stereo PCM at 22050 Hz: 88 half waves of
# 25 frames, two bytes each.
write_wav_8bit_stereo() {
  local bytes=4400 half
  {
    printf 'RIFF'; le32 $((bytes + 36)); printf 'WAVEfmt '; le32 16
    printf '\x01\x00\x02\x00'; le32 22050; le32 44100; printf '\x02\x00\x08\x00'
    printf 'data'; le32 $bytes
    for ((half = 0; half < 88; half++)); do
      if ((half % 2)); then printf '\xc0%.0s' {1..50}; else printf '\x40%.0s' {1..50}; fi
    done
  } >"$1"
}

"$tool" fixture "$work/game"
cp -r "$(dirname "$wander")/../game/sounds" "$work/game/"

case "$case_name" in
  size)
    start_xvfb; start_game; find_window
    # The window may be mapped a moment before it takes its size.
    window_is_800x600() {
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ]
    }
    WIDTH=none HEIGHT=none
    wait_for window_is_800x600 || fail "window is ${WIDTH}x${HEIGHT}"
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
    # The game's own sounds reach the device: the new game's at the start, then a spawn's. The
    # spawn's is a player's own, 8-bit stereo at 22050 Hz, which the game converts; a sound
    # that cannot be played is one warning, and the game goes on.
    audio_driver=disk
    write_wav_8bit_stereo "$work/game/sounds/spawn.wav"
    echo "not a sound" >"$work/game/sounds/bump.wav"
    start_xvfb; start_game; find_window
    wait_for grep -q 'sounds/bump.wav: ' "$work/stderr" || fail "no warning naming the unplayable bump.wav"
    wait_for sound_after 0 || fail "no sound at the start of a new game"
    wait_for audio_past $second || fail "the sound device writes nothing"
    from=$(audio_bytes)
    sound_after "$from" && fail "still sounding a second after the start"
    xdotool key Right
    wait_for sound_after "$from" || fail "the spawn made no sound"
    grep 'spawn.wav' "$work/stderr" && fail "the player's own spawn.wav was refused"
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
  resize)
    start_xvfb; start_game; find_window
    xdotool windowmove --sync "$wid" 0 0 || fail "cannot move the window"
    wait_for shot_shows prompt || fail "the window never showed the first frame"
    # Wider and taller than 4x: the picture stays 4x, centred on black.
    xdotool windowsize --sync "$wid" 1001 691 || fail "cannot resize the window"
    wait_for shot_shows prompt 4 100 45 || fail "not the picture at 4x at (100, 45) in 1001x691"
    # Too small for 4x or 3x: 2x.
    xdotool windowsize --sync "$wid" 600 400 || fail "cannot resize the window"
    wait_for shot_shows prompt 2 100 50 || fail "not the picture at 2x at (100, 50) in 600x400"
    xdotool keydown Escape
    expect_exit 0
    ;;
  fullscreen)
    start_xvfb; start_wm; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the first frame"
    xdotool key F11
    wait_for window_size_is 1280 800 || fail "F11 did not fill the screen"
    wait_for shot_shows prompt 5 140 25 || fail "not the picture at 5x at (140, 25) in fullscreen"
    xdotool key F11
    wait_for window_size_is 800 600 || fail "F11 again did not give back the 800x600 window"
    wait_for shot_shows prompt || fail "not the picture at 4x after fullscreen"
    # The game writes its settings right after it asked for the change, which the window
    # manager may finish first.
    wait_for grep -q '^fullscreen = off' "$work/settings.ini" || fail "the settings do not remember the window"
    # The screen's size is not the window's: the window's own factor (4, unchanged, so not
    # written into the player's file) stays.
    if grep -q '^scale' "$work/settings.ini"; then
      grep -q '^scale = 4$' "$work/settings.ini" || fail "the settings remember scale $(grep '^scale' "$work/settings.ini")"
    fi
    xdotool key alt+Return
    wait_for window_size_is 1280 800 || fail "Alt+Enter did not fill the screen"
    wait_for grep -q '^fullscreen = on' "$work/settings.ini" || fail "the settings do not remember fullscreen"
    xdotool keydown Escape
    expect_exit 0
    ;;
  pause)
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the first frame"
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    wait_for shots_a_second_apart moving || fail "the figure does not move"
    xdotool key p
    wait_for shots_a_second_apart still || fail "P did not stop the game"
    xdotool key p
    wait_for shots_a_second_apart moving || fail "P again did not let the game go on"
    xdotool key p
    wait_for shots_a_second_apart still || fail "P did not stop the game a second time"
    xdotool keydown Escape
    expect_exit 0
    ;;
  focus-pause)
    # Losing the focus pauses (the setting's default), and getting it back stays paused.
    printf '[game]\npause_on_focus_loss = on\n' >"$work/settings.ini"
    start_xvfb; start_game; find_window
    xdotool key Right
    wait_for shot_shows no-prompt || fail "Right did not spawn a figure"
    wait_for shots_a_second_apart moving || fail "the figure does not move"
    # Hidden and shown again: the window lost the focus and has it back.
    xdotool windowunmap --sync "$wid" && xdotool windowmap --sync "$wid" || fail "cannot hide and show the window"
    timeout "$bound" xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
    wait_for shots_a_second_apart still || fail "losing the focus did not pause"
    xdotool key p
    wait_for shots_a_second_apart moving || fail "P did not let the game go on"
    xdotool keydown Escape
    expect_exit 0
    ;;
  pad)
    start_xvfb; GAME_ENV="WANDER_TEST_PAD=right" start_game; find_window
    wait_for shot_shows no-prompt || fail "the pad's D-pad did not spawn a figure"
    xdotool keydown Escape
    expect_exit 0
    ;;
  pad-quit)
    # Back is held from the 25th pass on, which may come before the window is looked for:
    # without it the game would never end.
    start_xvfb; GAME_ENV="WANDER_TEST_PAD=back" start_game
    expect_exit 0
    ;;
  source | watch)
    # One level straight from its text, with the gfx.png of the folder it stands in; with
    # --watch a refused save is told on the screen (the notice covers the prompt) and in the
    # terminal, and the next good save brings the level back.
    mkdir "$work/src"
    "$(dirname "$wander")/wander-level" text "$work/game/maps/01-room.dat" >"$work/src/01-room.txt"
    cp "$work/game/gfx.png" "$work/src/"
    game_args=("$work/src/01-room.txt")
    [ "$case_name" = watch ] && game_args+=(--watch)
    start_xvfb; start_game; find_window
    wait_for shot_shows prompt || fail "the window never showed the level's first frame"
    if [ "$case_name" = watch ]; then
      cp "$work/src/01-room.txt" "$work/good.txt"
      echo "bogus line" >>"$work/src/01-room.txt"
      refused_told() { grep -q "01-room.txt:[0-9]*:[0-9]*: " "$work/stderr"; }
      wait_for refused_told || fail "the refused save was not told"
      wait_for shot_shows no-prompt || fail "the refused save was not told on the screen"
      # Saved as editors do: a new file renamed over the old one.
      cp "$work/good.txt" "$work/src/.01-room.txt.new" && mv "$work/src/.01-room.txt.new" "$work/src/01-room.txt"
      wait_for shot_shows prompt || fail "the good save did not bring the level back"
    fi
    xdotool keydown Escape
    expect_exit 0
    ;;
  title | title-click)
    # The game opens on its title; Enter, or a click on "Play" (its line at picture pixel
    # (100, 58), 4x in the window), plays the first level: the frame wander-sim draws.
    title_args=()
    start_xvfb; start_game; find_window
    wait_for shot_shows title || fail "the window never showed the title"
    if [ "$case_name" = title ]; then xdotool key Return
    else xdotool mousemove --window "$wid" 402 234 click 1; fi
    wait_for shot_shows prompt || fail "Enter did not lead to the first level's waiting screen"
    xdotool key Escape
    expect_exit 0
    ;;
  help)
    "$wander" --help >"$work/help" || fail "--help failed"
    grep -q -- '--fullscreen' "$work/help" || fail "--help does not list --fullscreen"
    "$wander" --version | grep -q '^wander ' || fail "--version says no version"
    status=0; "$wander" --no-such-option 2>"$work/stderr" || status=$?
    [ "$status" = 2 ] || fail "an unknown option gave status $status, expected 2"
    grep -q 'unknown option' "$work/stderr" || fail "no message for an unknown option"
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "ok ($case_name)"
