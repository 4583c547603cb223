#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs what the README shows, so that it cannot drift from the programs:
#  - every script it names exists and is executable, and the package file it names carries
#    the project's version;
#  - every `tabrix` command line of its examples runs and succeeds, in a folder of sample
#    files (the placeholders of the synopsis get sample files; `COMMAND --help` runs for
#    each command);
#  - the transcripts (`$ command` and the output below it) print what they show, with
#    /home/ann replaced by a temporary home;
#  - the worked example's users.dat is made by its printf lines and shows the bytes the
#    README shows, and installing with its registry file sets the flag it names.
# The build commands themselves (./test.sh, scripts/package.sh) run in CI on their own.
# Usage: scripts/check-readme.sh [BUILD_DIR]   (default build/, holding tabrix)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
readme="$root/README.md"
"$root/scripts/packages.sh" readme >/dev/null
[ -x "$build/tabrix" ] || {
    echo "check-readme: $build/tabrix is missing; build first" >&2
    exit 1
}
sandbox="$(mktemp -d)"
# The print queues the examples name live in a print system of the check's own (cupsd needs
# root); without one, the lines that print to a queue are passed over, and say so.
source "$root/scripts/private-cupsd.sh"
queues=false
if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/cupsd ]; then
    start_private_cupsd office >/dev/null 2>&1 &&
        lpadmin -p QUEUE -E -v file:/dev/null 2>/dev/null && queues=true
fi
trap 'if $queues; then stop_private_cupsd; fi; rm -rf "$sandbox"' EXIT
failures=0
fail() {
    echo "README: $*" >&2
    failures=$((failures + 1))
}

# The lines of the README's code blocks, as they stand (indented blocks included).
code="$(awk '/^ *```/ { inside = !inside; next } inside' "$readme")"

# -- Scripts and the package's name
while read -r script; do
    [ -x "$root/$script" ] || fail "names $script, which is not an executable script"
done < <(grep -oE '^ *(\./[a-z.-]+|scripts/[a-z.-]+)' <<<"$code" | sed 's/^ *//' | sort -u)
version="$(sed -n 's/^project(TabrixPC VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
grep -qF "tabrix-pc_${version}_amd64.deb" "$readme" ||
    fail "does not name the package of version $version"

# -- The tabrix command lines
samples="$sandbox/samples"
mkdir -p "$samples"
cd "$samples"
export PATH="$build:$PATH"
printf 'Name,Phone\r\nAnn,555\r\nBob,"1,2"\r\n' >sheet.csv
tabrix import --format rfc4180 sheet.csv data.pdb
cat >make_table.py <<'EOF'
import csv, sys
csv.writer(sys.stdout).writerows([["Name", "Phone"], ["Ann", "555"]])
EOF
mkdir -p "$sandbox/jpilot/.jpilot"
export JPILOT_HOME="$sandbox/jpilot" XDG_DATA_HOME="$sandbox/data" XDG_CONFIG_HOME="$sandbox/config"

# The synopsis's placeholders, per command.
concrete() {
    local line="$1" command
    if ! grep -qE '\b(FILE|OUT|IN|NAME|OPTIONS|COMMAND)\b' <<<"$line"; then
        printf '%s\n' "$line"
        return
    fi
    command="$(awk '{print $2}' <<<"$line")"
    line="${line//\[OPTIONS\] /}"
    line="$(sed -E 's/\[([^]|]*)\]/\1/g' <<<"$line")"
    case $command in
    copy) line="${line//OUT/out.pdb}" ;;
    import) line="${line//IN/sheet.csv}" line="${line//OUT/out.pdb}" ;;
    export) line="${line//OUT/out.csv}" ;;
    print) line="${line//OUT.pdf/out.pdf}" ;;
    diff) line="${line//OTHER/data.pdb}" ;;
    merge)
        line="${line//\[--prefer mine|theirs\]/--prefer mine}"
        line="${line//BASE MINE THEIRS/data.pdb data.pdb data.pdb}" line="${line//OUT/out.pdb}"
        ;;
    esac
    line="${line//FILE/data.pdb}"
    line="${line//NAME/J-Pilot}"
    printf '%s\n' "$line"
}
ran=0
while IFS= read -r line; do
    line="$(sed -E 's/ {2,}#.*$//; s/^ +//' <<<"$line")"
    if [[ $line == *COMMAND* ]]; then
        lines=()
        for command in info copy import export print install hotsync diff merge; do
            lines+=("${line//COMMAND/$command}")
        done
    else
        lines=("$(concrete "$line")")
    fi
    for run in "${lines[@]}"; do
        if ! $queues && [[ $run == *" -P "* || $run == *--printer* ]]; then
            echo "check-readme: no print system of its own here; not run: $run" >&2
            continue
        fi
        if ! output="$(bash -o pipefail -c "$run" 2>&1 </dev/null)"; then
            fail "'$run' failed: $output"
        fi
        ran=$((ran + 1))
    done
done < <(grep -E '^ *(tabrix |[^$].*\| *tabrix )' <<<"$code")
[ "$ran" -gt 10 ] || fail "only $ran tabrix command lines were found"

# -- The worked example and the transcripts, in Ann's home (/home/ann replaced).
unset JPILOT_HOME XDG_DATA_HOME XDG_CONFIG_HOME
ann="$sandbox/home/ann"
export HOME="$ann"
mkdir -p "$ann/data" "$ann/.jpilot"
# Named "parts" inside too, as the name names the base an install keeps.
cp sheet.csv parts.csv
tabrix import --format rfc4180 parts.csv "$ann/data/parts.pdb"
as_ann() { sed "s|/home/ann|$ann|g; s/^ *//"; }

# The desktop folder and user list, made by the README's lines, hold the bytes it shows.
example="$(grep -E "^ *(mkdir -p /home/ann/Palm|cd /home/ann/Palm|printf .* users.dat)" <<<"$code" |
    as_ann)"
(eval "$example")
shown="$(grep -E '^ *02 00 00 00' -A2 <<<"$code" | xargs)"
made="$(od -An -tx1 "$ann/Palm/users.dat" | xargs)"
[ "$made" = "$shown" ] || fail "users.dat holds '$made', not the bytes shown: '$shown'"
# The registry file: the block that starts with REGEDIT4.
mkdir -p "$ann/.config/Tabrix-PC"
awk '/^ *REGEDIT4/ { on = 1 } on && /^ *```/ { exit } on' "$readme" | as_ann \
    >"$ann/.config/Tabrix-PC/registry.reg"

# Each "$ " line of a block runs; the lines below it, up to the next "$ " line or the end of
# the block, are what it prints.
transcripts="$(awk '/^ *```/ { if (inside && cmd) print "END"; inside = !inside; cmd = 0; next }
    inside && /^ *\$ / { if (cmd) print "END"; sub(/^ *\$ /, ""); print "CMD " $0; cmd = 1; next }
    inside && cmd { print "OUT " $0 }' "$readme")"
command="" expected="" checked=0
while IFS= read -r record; do
    case $record in
    "CMD "*) command="$(as_ann <<<"${record#CMD }")" expected="" ;;
    "OUT "*) expected+="${expected:+$'\n'}$(as_ann <<<"${record#OUT }")" ;;
    END)
        got="$(bash -c "$command" 2>&1)" || true
        [ "$got" = "$expected" ] || fail "'$command' prints '$got', not '$expected'"
        checked=$((checked + 1))
        ;;
    esac
done <<<"$transcripts"
[ "$checked" -ge 3 ] || fail "only $checked transcript commands were found"
flag="$(grep -E '^ *"Install[0-9]+"=dword:' <<<"$code" | sed 's/^ *//')"
[ -n "$flag" ] && grep -qxF "$flag" "$ann/.config/Tabrix-PC/registry.reg" ||
    fail "installing for Ann did not set the flag the README shows ($flag)"

if [ "$failures" -ne 0 ]; then
    echo "check-readme: $failures problems" >&2
    exit 1
fi
echo "check-readme: the README's $ran tabrix command lines, $checked transcript commands and" \
    "worked example hold"
