#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release mode and runs them all.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DTABRIX_BENCH=ON \
    -DTABRIX_TESTS=OFF -DTABRIX_GUI=OFF
exec "$root/build-bench/tabrix_bench" "$@"
