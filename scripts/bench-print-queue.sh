#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pages per second handed to a CUPS print queue, by `tabrix print -P` and by File > Print in
# tabrix-pc under a virtual X server, on a cupsd of the script's own (scripts/private-cupsd.sh)
# with a raw queue. A page is counted when the queue has taken its job.
# Usage: scripts/bench-print-queue.sh [BUILD] [RECORDS]   (default: build, 5000 records of
# 20 fields: 98 row bands of 2 pages). Needs root for cupsd, and xvfb, openbox, xdotool.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
records="${2:-5000}"
work="$(mktemp -d /tmp/tabrix-bench-print.XXXXXX)"
source "$root/scripts/private-cupsd.sh"
trap 'stop_private_cupsd; rm -rf "$work"' EXIT

perl -e 'my $n = shift; print join(",", map { "Field $_" } 1 .. 20), "\r\n";
    for my $r (1 .. $n) { print join(",", map { "r${r}c$_" } 1 .. 20), "\r\n" }' \
    "$records" >"$work/t.csv"
"$build/tabrix" import "$work/t.csv" "$work/t.pdb"
start_private_cupsd bench

# The documents of the jobs taken (their control files are written later).
jobs_taken() { find "$cups_dir/spool" -maxdepth 1 -name 'd*' | wc -l; }
now() { date +%s.%N; }
rate() { awk -v p="$1" -v s="$2" -v e="$3" 'BEGIN { printf "%d pages in %.2f s: %.1f pages/s\n", p, e - s, p / (e - s) }'; }

start=$(now)
"$build/tabrix" print -P bench "$work/t.pdb" >"$work/cli.out"
end=$(now)
pages=$(grep -o '^[0-9]*' "$work/cli.out")
printf 'tabrix print -P:  %s\n' "$(rate "$pages" "$start" "$end")"

# The GUI: open the table, Ctrl+P, Print; timed from the click until the queue holds the
# last page. The desktop notice of a missing handheld desktop is answered first.
(
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    openbox >/dev/null 2>&1 & # a window manager, so that shortcuts reach the window
    sleep 0.5
    "$build/tabrix-pc" "$work/t.pdb" >/dev/null 2>&1 &
    app=$! wid=""
    wait_for() {
        for i in $(seq 200); do
            wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
            [ -n "$wid" ] && return 0
            sleep 0.1
        done
        return 1
    }
    key() { sleep 0.5 && xdotool windowfocus --sync "$wid" && sleep 0.2 && xdotool key "$1"; }
    if wait_for '^Tabrix-PC$'; then
        key Return
    fi
    wait_for '^Tabrix-PC  - '
    key ctrl+p
    wait_for '^Print$'
    before=$(jobs_taken)
    key Return
    start=$(now)
    # The paper is the queue's here, so the pages may differ in number from the command
    # line's: the run has ended when no job came for two seconds; it ended with the last.
    last=-1
    while [ "$(jobs_taken)" -ne "$last" ]; do
        last=$(jobs_taken)
        sleep 2
    done
    end=$(find "$cups_dir/spool" -maxdepth 1 -name 'd*' -printf '%T@\n' | sort -n | tail -n 1)
    printf 'File > Print:     %s\n' "$(rate $((last - before)) "$start" "$end")"
    kill "$app"
    kill %1 2>/dev/null || true
)
