#!/usr/bin/env bash
# Installs what is missing, builds Tabrix-PC and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/tabrix-pc" "$@"
