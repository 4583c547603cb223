#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the .xlsx and .ods export and import of a 50000 x 20 table beside LibreOffice's own
# conversion of the same data (`soffice --headless --convert-to`), as a user meets both:
# a Release build, fresh processes, both pinned to the cores of BENCH_CPUS (default 2,3).
# Each line gives the minimum and the median of the runs and their ratios to LibreOffice's,
# and the peak memory of one run of each.
#   export: tabrix export --format F of the table  vs  soffice converting its CSV to F
#   import: tabrix import of that F file           vs  soffice converting it to CSV
# Usage: [TABRIX=path] scripts/bench-spreadsheets.sh [RUNS]   (default 3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
cpus="${BENCH_CPUS:-2,3}"
build="$root/build-release"
# hyperfine, GNU time and jq time and read; LibreOffice is the yardstick.
"$root/scripts/packages.sh" run benchcli benchsheets
if [ -n "${TABRIX:-}" ]; then
    tabrix="$TABRIX"
else
    echo "-- Configuring $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRIX_TESTS=OFF >/dev/null
    echo "-- Building tabrix in $build"
    cmake --build "$build" --target tabrix | tail -n 1
    tabrix="$build/tabrix"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# LibreOffice gets a profile and a home of its own, made by a first run before any timing.
export HOME="$work"
soffice="soffice -env:UserInstallation=file://$work/profile --headless --norestore"

# 50000 records of 20 cells of 20 bytes, as bench-cli.sh's small table, in standard CSV.
perl -e '
    print join(",", map { "Field $_" } 1 .. 20), "\r\n";
    for my $r (1 .. 50000) {
        print join(",", map { my $s = sprintf("r%05dc%02d", $r, $_);
                              $s . (chr(97 + ($r + $_) % 26) x (20 - length $s)) } 1 .. 20),
              "\r\n";
    }' >table.csv
"$tabrix" import --format rfc4180 table.csv table.pdb
$soffice --convert-to ods --outdir warm table.csv >/dev/null 2>&1

pair() {
    local label="$1" yardstick="$2" ours="$3"
    taskset -c "$cpus" hyperfine -N --warmup 1 --runs "$runs" --export-json last.json \
        "$yardstick" "$ours" >/dev/null 2>&1
    jq -r --arg name "$label" '
        def s: . * 100 | round / 100 | tostring + " s";
        def x: . * 100 | round / 100 | tostring + "x";
        .results as $r |
        "\($name)\t\($r[0].min | s) / \($r[0].median | s)" +
        "\t\($r[1].min | s) / \($r[1].median | s)" +
        "\t\($r[1].min / $r[0].min | x) / \($r[1].median / $r[0].median | x)"' last.json
}
peak() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ {
        printf "%.0f MiB", $6 / 1024 }'
}

printf '%s\t%s\t%s\t%s\n' "50000 x 20 (min / median)" "soffice" "tabrix" "ratio"
for format in xlsx ods; do
    # The file LibreOffice wrote is the one both import, so that both read the same bytes.
    $soffice --convert-to "$format" --outdir lo table.csv >/dev/null 2>&1
    pair "export $format" "$soffice --convert-to $format --outdir lo table.csv" \
        "$tabrix export --no-backup --format $format table.pdb ours.$format"
    pair "import $format" "$soffice --convert-to csv --outdir back lo/table.$format" \
        "$tabrix import --no-backup lo/table.$format back.pdb"
    printf 'peak memory %s\t%s\t%s\t%s\n' "$format" \
        "$(peak $soffice --convert-to csv --outdir back lo/table."$format")" \
        "$(peak "$tabrix" import --no-backup lo/table."$format" back.pdb)" \
        "export: $(peak "$tabrix" export --no-backup --format "$format" table.pdb ours."$format")"
done
