#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Serves a built site on this machine only, on a free port, and prints its address.
set -euo pipefail
cd "$1"
echo "wander in the browser: open the address below (Ctrl+C stops the server)"
exec python3 -u -m http.server 0 --bind 127.0.0.1
