#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running needs (when missing), builds tabrix-pc and tabrix and
# starts Tabrix-PC with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" --programs "$root/build"
echo "-- Starting $root/build/tabrix-pc"
exec "$root/build/tabrix-pc" "$@"
