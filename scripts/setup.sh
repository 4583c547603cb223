#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a build needs (when any is missing), configures it and builds.
# Usage: scripts/setup.sh [--programs] BUILD_DIR [extra cmake options...]
#   --programs  only what building and running the two programs needs, and only
#               tabrix-pc and tabrix are built (no tests, no benchmarks)
# Without it the tests are built too (unless -DTABRIX_TESTS=OFF), with their packages.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

programs=false
if [ "${1:-}" = "--programs" ]; then
    programs=true
    shift
fi
build="${1:-$root/build}"
shift || true

sets=(run)
targets=()
options=()
# In CI a warning fails the build; an option given here still decides.
[ "${CI:-}" = true ] && options+=(-DTABRIX_WERROR=ON)
options+=("$@")
if $programs; then
    targets=(--target tabrix-pc tabrix)
    # A new build folder leaves the tests out, so that GoogleTest is not needed; one that
    # ./test.sh configured keeps them and builds just the two programs.
    [ -f "$build/CMakeCache.txt" ] || options+=(-DTABRIX_TESTS=OFF)
else
    [[ " $* " == *" -DTABRIX_TESTS=OFF "* ]] || sets+=(test)
fi
[[ " $* " == *" -DTABRIX_BENCH=ON "* ]] && sets+=(bench)
[[ " $* " == *" -DTABRIX_FUZZ=ON "* ]] && sets+=(fuzz)
"$root/scripts/packages.sh" "${sets[@]}"

echo "-- Configuring $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
echo "-- Building ${targets[*]:-everything} in $build"
cmake --build "$build" "${targets[@]}"
