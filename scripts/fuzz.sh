#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 60) from its seed corpus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"
"$root/scripts/setup.sh" "$build" -DCMAKE_CXX_COMPILER=clang++ -DTABRIX_FUZZ=ON \
    -DTABRIX_GUI=OFF -DTABRIX_TESTS=OFF
for source in "$root"/fuzz/*.cpp; do
    name="$(basename "$source" .cpp)"
    corpus="$(mktemp -d)"
    [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name/." "$corpus/"
    echo "== $name: ${seconds} s"
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/$name" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
        "$corpus" 2>&1 | tail -n 12
    rm -rf "$corpus"
done
