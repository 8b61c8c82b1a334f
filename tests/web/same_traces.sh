#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The WebAssembly wander-sim (under node) against the desktop one: the traces and pictures of
# bench/trace-check.sh must be identical.   same_traces.sh SOURCE DESKTOP_BUILD WANDER_SIM_JS
set -euo pipefail
source=$1 desktop=$2 sim_js=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/wander-same-traces.XXXXXX")
trap 'rm -rf "$work"' EXIT
# trace-check.sh runs BUILD/bin/wander-sim; this one runs the WebAssembly build. node 20 would
# load the .wasm with its fetch, which cannot read files.
mkdir -p "$work/wasm/bin"
fetch_flag=""
node --no-experimental-fetch -e 0 2>/dev/null && fetch_flag=--no-experimental-fetch
printf '#!/bin/sh\nexec node %s "%s" "$@"\n' "$fetch_flag" "$sim_js" >"$work/wasm/bin/wander-sim"
chmod +x "$work/wasm/bin/wander-sim"
passes=20000
bash "$source/bench/trace-check.sh" "$desktop" "$work/desktop" "$passes" "$desktop/game" >/dev/null
bash "$source/bench/trace-check.sh" "$work/wasm" "$work/web" "$passes" "$desktop/game" >/dev/null
diff -r "$work/desktop" "$work/web"
echo "same traces: $(ls "$work/web" | wc -l) files"
