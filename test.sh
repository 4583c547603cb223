#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing needs (when missing), builds Tabrix-PC with its tests
# and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build" -DTABRIX_TESTS=ON
echo "-- Running the tests"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
