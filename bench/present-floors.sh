#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The floors of presenting a picture whose every row changes each pass (as while the view
# scrolls), 50 times a second in an 800x600 window: through the window's framebuffer, as the
# game presents (cpu), and through SDL's accelerated renderer with a 200x150 texture (gpu).
# Each is run RUNS times in turn on a virtual X server of its own (bench/measure-program.sh).
#   bash bench/present-floors.sh [BUILD-FOLDER] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-3}
floor="$build/bin/wander-present-floor"
[ -x "$floor" ] || { echo "no $floor: build first" >&2; exit 1; }
for ((round = 1; round <= runs; ++round)); do
  for way in cpu gpu; do
    bash "$here/measure-program.sh" "$way" -- "$floor" "$way" 30
  done
done
