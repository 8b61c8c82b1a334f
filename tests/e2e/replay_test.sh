#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Recordings of real window runs on a virtual X server of its own, played again by wander-sim.
#   replay_test.sh CASE WANDER WANDER_SIM TOOL
# CASE: record (keys by xdotool, the level select included; wander-sim's replay ends where the
#       window did) | pad (a pad's right shoulder button is the level select) | replay (wander --replay ends where wander-sim's replay ends) | killed (a
#       recording cut by SIGKILL still replays up to its last line).
# Every wait polls for what it expects, up to a bound; none depends on a fixed sleep.
set -euo pipefail
case_name=$1
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
wander=$(absolute "$2") sim=$(absolute "$3") tool=$(absolute "$4")
bound=60  # seconds any one wait may take on a loaded machine (only a failure waits so long)

work_name=replay fail_logs="stderr sim.err rec.txt summary.txt sim.out xvfb.log"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_work.sh"

# wait_for and start_xvfb, shared with the other window tests.
xvfb_screen=1024x768x24 xvfb_log=$work/xvfb.log
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/game_process.sh"

# Our own HOME, settings and progress; no sound device.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy

# Starts the game in the fixture folder with "$@", straight in play; its exit status lands in
# $work/status.
start_game() {
  rm -f "$work/summary.txt"
  launch_game env -C "$work/game" SDL_VIDEODRIVER=x11 WANDER_SUMMARY_LOG="$work/summary.txt" \
    $game_env "$wander" --no-title "$@"
}

quit() { xdotool keydown Escape; expect_exit 0; xdotool keyup Escape; }

game_env=""

# A first run finishes nothing; its recording names the level list, whose progress we then set
# to level 1 done, so that the level select reaches level 2.
reach_level_two() {
  start_game --record "$work/rec.txt"; find_window; quit
  key=$(sed -n 's/^levels //p' "$work/rec.txt")
  [ -n "$key" ] || fail "the recording names no level list"
  grep -qx "start 1" "$work/rec.txt" || fail "the recording names no start level"
  mkdir -p "$work/data/wander"
  printf '[furthest_level_done]\n%s = 1\n' "$key" >"$work/data/wander/progress.ini"
}

# Whether the recording holds a pass line with these keys.
recorded() { grep -qE "^[0-9]+ $1\$" "$work/rec.txt" 2>/dev/null; }

# wander-sim's replay of the recording, its summary line in $work/sim.out.
replay_in_sim() {
  "$sim" --dir "$work/game" --input "$work/rec.txt" "$@" >"$work/sim.out" 2>"$work/sim.err" ||
    fail "wander-sim refused the recording"
}

"$tool" fixture "$work/game"
cp "$work/game/maps/01-room.dat" "$work/game/maps/02-room.dat"

case "$case_name" in
  record)
    start_xvfb
    reach_level_two
    start_game --record "$work/rec.txt"; find_window
    grep -qx "reach 2" "$work/rec.txt" || fail "the level select does not reach level 2"
    xdotool key Next
    wait_for recorded '>' || fail "PageDown was not recorded"
    xdotool key Right
    wait_for recorded R || fail "Right was not recorded"
    xdotool key Up
    wait_for recorded U || fail "Up was not recorded"
    xdotool key BackSpace
    wait_for recorded X || fail "Backspace was not recorded"
    quit
    read -r summary <"$work/summary.txt" || fail "the game wrote no summary"
    grep -q ' level=2 ' <<<"$summary" || fail "the level select did not start level 2: $summary"
    passes=$(sed -E 's/^passes=([0-9]+) .*/\1/' <<<"$summary")
    replay_in_sim --passes "$passes"
    [ "$(cat "$work/sim.out")" = "$summary" ] ||
      fail "wander-sim's replay ends at $(cat "$work/sim.out"), the window at $summary"
    ;;
  pad)
    start_xvfb
    reach_level_two
    game_env="WANDER_TEST_PAD=rb,right"
    start_game --record "$work/rec.txt"; find_window
    wait_for recorded R || fail "the pad's presses were not recorded"
    grep -qE '^[0-9]+ >$' "$work/rec.txt" || fail "the right shoulder button was not recorded"
    quit
    grep -q ' level=2 ' "$work/summary.txt" || fail "the pad did not choose level 2"
    ;;
  replay)
    # A recording in the window: it plays by itself to its end, where wander-sim's ends too.
    printf 'levels 0\nstart 1\nreach 2\n3 >\n10 R\n60 U\n90 X\n140 L\n' >"$work/rec.txt"
    start_xvfb
    start_game --replay "$work/rec.txt" --no-config
    expect_exit 0
    grep -q 'another level list' "$work/stderr" || fail "no warning of the other level list"
    replay_in_sim
    [ "$(cat "$work/summary.txt")" = "$(cat "$work/sim.out")" ] ||
      fail "the window's replay ends at $(cat "$work/summary.txt"), wander-sim's at $(cat "$work/sim.out")"
    grep -q '^passes=141 .* level=2 ' "$work/sim.out" || fail "the replay did not follow the script"
    # A plain key script, replayed and recorded again: the recording plays in wander-sim alike.
    printf '10 R\n30 U\n' >"$work/plain.txt"
    start_game --replay "$work/plain.txt" --record "$work/rec.txt" --no-config
    expect_exit 0
    replay_in_sim
    [ "$(cat "$work/summary.txt")" = "$(cat "$work/sim.out")" ] ||
      fail "the recorded replay ends at $(cat "$work/summary.txt"), wander-sim's at $(cat "$work/sim.out")"
    ;;
  killed)
    start_xvfb
    start_game --record "$work/rec.txt" --no-config; find_window
    xdotool key Right
    wait_for recorded R || fail "Right was not recorded"
    kill -KILL "$game_pid"
    wait_for test -s "$work/status" || fail "the game did not end"
    game_pid=""
    last=$(sed -nE 's/^([0-9]+) .*/\1/p' "$work/rec.txt" | tail -n1)
    replay_in_sim
    grep -q "^passes=$((last + 1)) .* gamestate=1 " "$work/sim.out" ||
      fail "the replay of the cut recording did not reach its last pass"
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "ok ($case_name)"
