#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints a wander-sim key script of random presses, the same on every machine:
#   bash bench/random-keys.sh PASSES [SEED]      (default seed 20261218)
# About one pass in six gets one to three presses of random arrows. The generator is the
# Park-Miller minimal standard one, exact in awk's doubles on every awk.
set -euo pipefail
awk -v passes="${1:?passes}" -v seed="${2:-20261218}" 'BEGIN {
  x = seed; split("U D L R", key, " ");
  for (p = 0; p < passes; p++) {
    x = (x * 16807) % 2147483647;
    if (x % 6 != 0) continue;
    x = (x * 16807) % 2147483647; n = 1 + x % 3; keys = "";
    for (k = 0; k < n; k++) { x = (x * 16807) % 2147483647; keys = keys key[1 + x % 4]; }
    print p, keys;
  }
}'
