#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of src/ includes a file it may not use. What may use what is written once,
# in the target_link_libraries lines of the CMake files of src/: a file may include the files
# of its own library and of the libraries that library links, directly or through others.
# cmake/LayerMap.cmake writes that map in a configure of a temporary build folder; a file of
# src/ that belongs to no library fails too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/packages.sh" run >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
map="$work/layers.txt"
if ! cmake -S "$root" -B "$work/build" -DTABRIX_TESTS=OFF -DTABRIX_LAYER_MAP="$map" \
    >"$work/configure.log" 2>&1; then
    cat "$work/configure.log" >&2
    exit 1
fi

declare -A library_of linked
while read -r kind name rest; do
    case "$kind" in
    links) linked[$name]=" $name $rest " ;;
    file) library_of[$name]=$rest ;;
    esac
done <"$map"

cd "$root/src"
failures=0
while IFS= read -r file; do
    own="${library_of[$file]:-}"
    if [ -z "$own" ]; then
        echo "check-includes: $file belongs to no library of src/" >&2
        failures=$((failures + 1))
        continue
    fi
    while IFS= read -r included; do
        [ -f "$included" ] || continue # a system or Qt header
        other="${library_of[$included]:-}"
        if [[ -z "$other" || "${linked[$own]}" != *" $other "* ]]; then
            echo "check-includes: $file ($own) includes $included (${other:-no library})," \
                "which $own does not link" >&2
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ "$failures" -gt 0 ]; then
    echo "check-includes: $failures include(s) point where their library does not link" >&2
    exit 1
fi
echo "check-includes: every include stays within what its library links"
