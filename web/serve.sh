#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Serves a built site on this machine only, on a free port, and prints its address.
set -euo pipefail
exec python3 -u "$(dirname "$0")/serve.py" "$1"
