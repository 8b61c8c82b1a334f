#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser game with Debian's emscripten.
# Usage: build-web.sh DESKTOP_BUILD WEB_BUILD [CMAKE_OPTION...]
# The desktop build gives the game folder; zlib and libpng for WebAssembly are made once, in
# WEB_BUILD/libs, from Debian's sources.
set -euo pipefail
host=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# emscripten's own tools find their node modules (acorn, ...) here on Debian.
export NODE_PATH=/usr/share/nodejs
bash "$here/fetch-libs.sh" "$out/libs"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
emcmake cmake -S "$here/.." -B "$out" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$out/libs/prefix" -DWANDER_HOST_BUILD="$host" "$@" >/dev/null
cmake --build "$out" -j "${JOBS:-8}"
echo "the browser game is in $out/site"
