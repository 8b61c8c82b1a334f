#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The running game beside two games a player might run instead, measured the same way in the
# same run (bench/measure-program.sh, each on a virtual X server of its own): SuperTux with its
# default renderer and with --renderer sdl on its title screen, and Jump 'n Bump. Their Debian
# packages are installed for this measurement only; the game and its tests never use them.
#
#   bash bench/compare-peers.sh [BUILD] [SECONDS]     (default: build, 10)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seconds=${2:-10}
[ -x "$build/bin/wander" ] || { echo "no $build/bin/wander: build first" >&2; exit 1; }
bash "$here/tools/install-deps.sh" supertux jumpnbump xvfb xdotool python3
measure="$here/bench/measure-program.sh"
bash "$measure" -s "$seconds" -C "$build/game" -l wander -- "$build/bin/wander"
bash "$measure" -s "$seconds" supertux-default -- /usr/games/supertux2
bash "$measure" -s "$seconds" supertux-renderer-sdl -- /usr/games/supertux2 --renderer sdl
bash "$measure" -s "$seconds" jumpnbump -- /usr/games/jumpnbump
