#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of src/ includes a file of a higher layer. The layers, lowest first:
#   0 platform     src/platform/ (without qt/)
#   1 subsystems   src/{table,dbfile,editing,exchange,printing,sync}/ (the plain parts)
#   2 backends     src/platform/qt/ and the command-line tool src/cli/
#   2 commands     src/*/commands/
#   3 app          src/app/ (without commands/ and ui/)
#   4 forms        src/*/ui/
# A backend may include the layers 0 and 1 only: the command-line tool works on the plain
# subsystems, never on the commands, the workspace or the forms.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

layer_of() {
    case "$1" in
    platform/qt/*) echo "2 backend" ;;
    platform/*) echo "0 platform" ;;
    cli/*) echo "2 backend" ;;
    */ui/*) echo "4 forms" ;;
    */commands/*) echo "2 commands" ;;
    app/*) echo "3 app" ;;
    table/* | dbfile/* | editing/* | exchange/* | printing/* | sync/*) echo "1 subsystems" ;;
    *) echo "9 unknown" ;;
    esac
}

failures=0
while IFS= read -r file; do
    read -r own own_name <<<"$(layer_of "$file")"
    if [ "$own" = 9 ]; then
        echo "check-includes: $file lies in no layer" >&2
        failures=$((failures + 1))
        continue
    fi
    while IFS= read -r included; do
        [ -f "$included" ] || continue # a system or Qt header
        read -r other other_name <<<"$(layer_of "$included")"
        allowed=1
        if [ "$other" -gt "$own" ]; then
            allowed=0
        elif [ "$own_name" = backend ] && [ "$other" -ge 2 ] && [ "$other_name" != backend ]; then
            allowed=0 # a backend stands beside the commands, not on them
        elif [ "$own_name" = backend ] && [ "$other_name" = backend ] &&
            [ "${file%%/*}" = platform ] && [ "${included%%/*}" = cli ]; then
            allowed=0
        fi
        if [ "$allowed" = 0 ]; then
            echo "check-includes: $file ($own_name) includes $included ($other_name)" >&2
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ "$failures" -gt 0 ]; then
    echo "check-includes: $failures include(s) point upward" >&2
    exit 1
fi
echo "check-includes: every include points downward"
