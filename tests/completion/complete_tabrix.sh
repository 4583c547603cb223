#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the bash completion of tabrix over the system's bash-completion and completes
# command lines in a folder of sample files, as a user's Tab key does.
# Usage: complete_tabrix.sh COMPLETION_FILE
set -uo pipefail
completion="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
bash_completion=/usr/share/bash-completion/bash_completion
[ -r "$bash_completion" ] || {
    echo "bash-completion is not installed" >&2
    exit 1
}
# bash_completion reads unset variables and returns non-zero here and there.
# shellcheck source=/dev/null
source "$bash_completion"
# shellcheck source=/dev/null
source "$completion"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
touch parts.pdb PARTS2.PDB list.csv notes.txt page.pdf other.png sheet.ods rows.json
mkdir folder

failures=0
# expect "COMMAND LINE" "EXPECTED WORDS": completes the last word of the line (a line that
# ends in a space completes an empty word) and compares the sorted candidates.
expect() {
    local line="$1" expected="$2"
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$line"
    COMP_POINT=${#line}
    COMPREPLY=()
    _tabrix tabrix "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$line' completes to '$got', not '$expected'" >&2
        failures=$((failures + 1))
    fi
}

expect "tabrix " "--help --version copy diff export hotsync import info install merge print"
expect "tabrix im" "import"
expect "tabrix info --" "-- --code-page --help --json"
expect "tabrix export --" "-- --code-page --delimiter --encoding --eol --force --format --help --no-backup"
expect "tabrix copy -" "-- --code-page --help --no-backup"
expect "tabrix export --format " "json ndjson ods rfc4180 sqlite tabrix xlsx"
expect "tabrix import --format " "ods rfc4180 tabrix xlsx"
expect "tabrix import --sheet " ""
expect "tabrix import --delimiter s" "semicolon"
expect "tabrix export --eol=" "crlf lf"
expect "tabrix import --encoding=w" "windows-1252"
expect "tabrix info --code-page cp9" "cp932 cp936 cp949 cp950"
expect "tabrix export --code-page windows-125" "windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1255 windows-1256 windows-1257 windows-1258"
# Files: databases where a database is read or written, text for the text side, PDF for
# print; folders always, to go on into them.
expect "tabrix info " "PARTS2.PDB folder parts.pdb"
expect "tabrix export parts.pdb " "folder list.csv notes.txt rows.json sheet.ods"
expect "tabrix export --format rfc4180 parts.pdb " "folder list.csv notes.txt rows.json sheet.ods"
expect "tabrix import " "folder list.csv notes.txt sheet.ods"
expect "tabrix import --sheet 2 " "folder list.csv notes.txt sheet.ods"
expect "tabrix import list.csv " "PARTS2.PDB folder parts.pdb"
expect "tabrix print parts.pdb " "folder page.pdf"
expect "tabrix print --paper l" "ledger legal letter"
expect "tabrix print -P office --single-job " "PARTS2.PDB folder parts.pdb"
expect "tabrix print --s" "--single-job --single-pdf"
expect "tabrix copy -- " "PARTS2.PDB folder parts.pdb"
expect "tabrix install parts.pdb --user " ""
expect "tabrix diff --" "-- --all --code-page --help --json"
expect "tabrix diff parts.pdb " "PARTS2.PDB folder parts.pdb"
expect "tabrix merge --prefer " "mine theirs"
expect "tabrix merge --prefer mine a.pdb b.pdb c.pdb " "PARTS2.PDB folder parts.pdb"
expect "tabrix merge --" "-- --accept-damaged --code-page --help --no-backup --prefer"
expect "tabrix install parts.pdb --backup-folder " "folder"
expect "tabrix install parts.pdb --f" "--force"
expect "tabrix install parts.pdb --route " "hotsync"
expect "tabrix hotsync --" "-- --backup --help --listen --user"
expect "tabrix hotsync --backup " "folder"
expect "tabrix hotsync --listen 127.0.0.1 " ""

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "bash completion of tabrix: all cases pass"
