# SPDX-License-Identifier: MIT
# Shared by the tests that run the game in a window: the test's private folder $work, the end of
# every process it started (by id) and of the folder, and fail. The sourcing script sets
# $case_name, $work_name (part of the folder's name) and $fail_logs (the files of $work that a
# failure shows). It sets $game_pid, $wm_pid and $xvfb_pid as it starts those processes.

work=$(mktemp -d "${TMPDIR:-/tmp}/wander-$work_name.XXXXXX")
xvfb_pid="" game_pid="" wm_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  local log
  for log in $fail_logs; do
    [ -s "$work/$log" ] && { echo "--- $log"; cat "$work/$log"; } >&2
  done
  exit 1
}
