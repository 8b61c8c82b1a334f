# SPDX-License-Identifier: MIT
# Shared by the tests that run the game in a window: starting it in the background, finding its
# window and waiting for its end. Needs what tests/lib/x_server.sh needs ($work, $bound, fail)
# and its wait_for.

# Runs "$@" (the game, with its environment) in the background, its standard error in
# $work/stderr; its process id in $game_pid, its exit status lands in $work/status when it ends.
launch_game() {
  rm -f "$work/status" "$work/pid"
  (
    "$@" 2>"$work/stderr" &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/status"
  ) &
  wait_for test -s "$work/pid" || fail "the game did not start"
  game_pid=$(cat "$work/pid")
}

# Whether the game shows a window, its id then in $wid; a game that has ended fails the test.
window_shown() {
  [ -s "$work/status" ] && fail "the game ended early, status $(cat "$work/status")"
  wid=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  [ -n "$wid" ]
}

# Waits for the game's window and gives it the keyboard.
find_window() {
  wait_for window_shown || fail "no window appeared"
  timeout "$bound" xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
}

# Waits for the game to end and checks its exit status against $1.
expect_exit() {
  wait_for test -s "$work/status" || fail "the game did not end"
  local status
  status=$(cat "$work/status")
  game_pid=""
  [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}
