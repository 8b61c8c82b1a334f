#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds zlib and libpng for WebAssembly from Debian's own source packages, so that the page
# decodes gfx.png with the very code the desktop game uses. Usage: fetch-libs.sh WORK_DIR
# The sources are fetched once, with a private apt state under WORK_DIR (the machine's apt
# setup is read, never changed), and the static libraries land in WORK_DIR/prefix.
set -euo pipefail
work=$(mkdir -p "$1" && cd "$1" && pwd)
prefix="$work/prefix"
[ -f "$prefix/lib/libpng.a" ] && [ -f "$prefix/lib/libz.a" ] && exit 0

export NODE_PATH=/usr/share/nodejs
. /etc/os-release
codename=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}

# The Debian archive this machine already uses: the first source entry that offers the release.
mirror_of_release() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v c="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {
      if ($(i + 1) == c) { print $i; exit } } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v c="$codename" 'BEGIN { RS = ""; FS = "\n" } {
      uri = ""; ok = 0
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^URIs:/) { split($i, u, " "); uri = u[2] }
        if ($i ~ /^Suites:/) { n = split($i, s, " "); for (k = 2; k <= n; k++) if (s[k] == c) ok = 1 }
      }
      if (ok && uri != "") { print uri; exit } }' "$f"
  done
}
mirror=$(mirror_of_release | head -n 1)
[ -n "$mirror" ] || { echo "fetch-libs.sh: no apt source for $codename found" >&2; exit 1; }

apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$work/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
  >"$apt_dir/sources.list"
apt_opts=(-o "Dir::State=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::State::status=$apt_dir/status" -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
touch "$apt_dir/status"
if ! ls "$work"/src/zlib_*.orig.tar.* >/dev/null 2>&1 ||
   ! ls "$work"/src/libpng1.6_*.orig.tar.* >/dev/null 2>&1; then
  echo "fetching the sources of zlib and libpng from $mirror"
  apt-get "${apt_opts[@]}" -qq update
  (cd "$work/src" && apt-get "${apt_opts[@]}" -qq --download-only source zlib libpng1.6)
fi

build="$work/build"
rm -rf "$build" && mkdir -p "$build"
tar -xf "$(ls "$work"/src/zlib_*.orig.tar.* | head -n 1)" -C "$build"
tar -xf "$(ls "$work"/src/libpng1.6_*.orig.tar.* | head -n 1)" -C "$build"

# zlib's own configure (its CMake files do not work from this tarball).
(cd "$build"/zlib-* && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
 emmake make -j 8 install >/dev/null)
(cd "$build"/libpng-* && emcmake cmake -S . -B out -DCMAKE_BUILD_TYPE=Release \
   -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
   -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
   -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
   >/dev/null && cmake --build out -j 8 >/dev/null && cmake --install out >/dev/null)
echo "zlib and libpng for WebAssembly are in $prefix"
