#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what tabrix does at revision REV with what the working tree's tabrix does, over a
# few hundred generated and corrupted files (scripts/compare-cli-output.py): for a change that
# must leave the command-line tool's output as it was. Exit 0 when nothing differs.
# Usage: scripts/compare-cli-output.sh REV [SEED]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rev="${1:?usage: scripts/compare-cli-output.sh REV [SEED]}"
seed="${2:-28}"

before="$(mktemp -d)"
trap 'git -C "$root" worktree remove --force "$before/src" >/dev/null 2>&1 || true; rm -rf "$before"' EXIT
git -C "$root" worktree add --detach "$before/src" "$rev" >/dev/null
# Only tabrix, which needs no Qt.
build_cli() {
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABRIX_GUI=OFF \
        -DTABRIX_TESTS=OFF >/dev/null
    cmake --build "$2" --target tabrix >/dev/null
}
build_cli "$before/src" "$before/build"
build_cli "$root" "$root/build-compare"
"$root/scripts/compare-cli-output.py" "$before/build/tabrix" "$root/build-compare/tabrix" "$seed"
