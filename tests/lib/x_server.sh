# SPDX-License-Identifier: MIT
# Shared by the tests that need a real window: a bounded wait, and a virtual X server of the
# test's own. The sourcing script sets $work (its private folder), $bound (seconds any one wait
# may take), $xvfb_screen (WxHxDEPTH), optionally $xvfb_log (where the server's messages go), and
# a fail function, and kills $xvfb_pid when it ends.

# Runs "$@" until it succeeds, for at most $bound seconds.
wait_for() {
  local deadline=$((SECONDS + bound))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Starts Xvfb with one screen of $xvfb_screen on a free display (-displayfd),
# without auto-repeat (-r: a held key gives one key-down) and without the reset an X server
# makes when its last client leaves (-noreset: a client connecting during that reset, the game
# or the window manager right after a probe, is refused), and exports DISPLAY. Servers that
# tests start at the same moment can race for one display number; the loser exits at once
# ("server already active"), so a server that ends before naming its display, or that does not
# answer a client, is started again.
start_xvfb() {
  local log=${xvfb_log:-/dev/null} attempt deadline
  for attempt in 1 2 3 4 5; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -r -noreset -nolisten tcp 3>"$work/display" 2>>"$log" &
    xvfb_pid=$!
    deadline=$((SECONDS + bound))
    until [ -s "$work/display" ]; do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      ((SECONDS < deadline)) || fail "Xvfb did not start"
      sleep 0.05
    done
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      # Only a server that answers a client is ours to use.
      wait_for xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      kill "$xvfb_pid" 2>/dev/null || true
    fi
    wait "$xvfb_pid" 2>/dev/null || true
  done
  fail "Xvfb did not start (it ended $attempt times)"
}
