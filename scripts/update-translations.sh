#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes translations/tabrix-pc_LANG.ts from the program's texts (src/platform/Texts*.h
# and CommandTexts.h, marked with TABRIX_TEXT): new texts come in unfinished, texts no
# longer in the sources go, a translation of a text that stays is kept. Run it after
# rebasing, before translating.
# Usage: scripts/update-translations.sh [LANG...]   (none: every .ts file of translations/)
#        scripts/update-translations.sh --new LANG   (starts translations/tabrix-pc_LANG.ts)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"

new=false
if [ "${1:-}" = "--new" ]; then
    new=true
    shift
    [ $# -eq 1 ] || {
        echo "usage: $0 --new LANG" >&2
        exit 2
    }
fi
files=()
if [ $# -eq 0 ]; then
    files=("$root"/translations/tabrix-pc_*.ts)
else
    for language in "$@"; do
        file="$root/translations/tabrix-pc_$language.ts"
        if ! $new && [ ! -f "$file" ]; then
            echo "update-translations: $file does not exist (start it with --new $language)" >&2
            exit 1
        fi
        files+=("$file")
    done
fi
# Without locations, a change elsewhere in a header leaves the .ts files as they are, so
# that translators rebasing meet no conflicts over line numbers.
for file in "${files[@]}"; do
    "$lupdate" -silent -no-obsolete -locations none \
        -tr-function-alias QT_TR_NOOP+=TABRIX_TEXT,QT_TR_N_NOOP+=TABRIX_TEXT_N,Q_DECLARE_TR_FUNCTIONS+=TABRIX_TEXTS_CONTEXT \
        -extensions h "$root/src/platform" -ts "$file"
    echo "$(basename "$file"): $(grep -c '<source>' "$file") texts, $(grep -c 'type="unfinished"' "$file") unfinished"
done
