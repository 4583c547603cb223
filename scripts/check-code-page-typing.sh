#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Types Cyrillic into a Windows-1251 table and Japanese into a Shift-JIS table of tabrix-pc
# under a real X server (Xvfb with openbox, keys sent by xdotool), saves each with Ctrl+S
# and holds the saved cell against the bytes Python's codecs give for the text. The page of
# each table is the one the settings remember for its file.
# Usage: scripts/check-code-page-typing.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
openbox >/dev/null 2>&1 &
wm=$!
scratch="$(mktemp -d)"
trap 'kill $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT
sleep 0.5
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/Tabrix-PC" "$XDG_RUNTIME_DIR" "$scratch/work"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
failures=0

wait_window() {
    local i wid
    for ((i = 0; i < 150; i++)); do
        wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    return 1
}

# check PAGE CODEC TEXT: a table of one field and one empty record in PAGE, TEXT typed
# into its cell, saved, the cell's bytes compared.
check() {
    local page=$1 codec=$2 text=$3 file="$scratch/work/$1.pdb"
    printf '"A"\r\n""\r\n' >"$scratch/work/in.txt"
    "$build/tabrix" import --no-backup --code-page "$page" "$scratch/work/in.txt" "$file"
    # The notice about the missing desktop software was shown before.
    printf '[Notices]\nDesktopSoftwareMissing=shown\n[Code pages]\nFile1=%s %s\n' "$page" "$file" \
        >"$XDG_CONFIG_HOME/Tabrix-PC/Tabrix_PC.ini"
    "$build/tabrix-pc" "$file" >"$scratch/app.log" 2>&1 &
    local app=$! wid
    wid=$(wait_window '^Tabrix-PC') || { echo "check-code-page-typing: no window" >&2; exit 1; }
    xdotool windowfocus --sync "$wid"
    sleep 0.5
    xdotool type --delay 60 "$text"
    sleep 0.3
    xdotool key Return
    sleep 0.3
    xdotool key ctrl+s
    sleep 1
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    local want got
    want=$(printf '"A"\r\n"%s"\r\n' "$text" | python3 -c \
        'import sys; sys.stdout.buffer.write(sys.stdin.buffer.read().decode("utf-8").encode(sys.argv[1]))' \
        "$codec" | xxd -p | tr -d '\n')
    got=$("$build/tabrix" export --code-page "$page" "$file" - | xxd -p | tr -d '\n')
    if [ "$want" = "$got" ]; then
        echo "check-code-page-typing: $page: $text saved as $got"
    else
        echo "check-code-page-typing: $page: typed $text, saved $got, not $want" >&2
        failures=$((failures + 1))
    fi
}

check windows-1251 cp1251 "Привет мир"
check cp932 cp932 "日本語のテスト"
exit $((failures > 0))
