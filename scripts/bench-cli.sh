#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole `tabrix` commands as a user meets them: a Release build, fresh processes, each
# beside `cat` or `cp` of the same bytes in the same run, and the peak memory of each.
# Usage: [TABRIX=path] scripts/bench-cli.sh [RUNS [SECTION...]]
#   RUNS: timed runs of each command (default 10)
#   SECTION: plain (info, import, export and copy beside cat and cp), floors (import,
#   export and copy beside a C program doing the same safe write), shapes (diff and
#   merge at every shape of change, beside GNU diff and diff3), script (beside a Palm::PDB
#   script), print, memory; all of them by default.
# Every timing runs pinned to the cores of BENCH_CPUS (default 2,3), as does its yardstick,
# so that other work on the machine disturbs both alike; each line gives the minimum and the
# median of the runs, and the ratios of both to the yardstick's.
# The tables:
#   small: 50000 records x 20 fields of 20-byte cells (about 23 MB)
#   large: 5000 records x 20 fields of 1000-byte cells (about 100 MB)
# They are made once by `tabrix import` of a generated text file and kept in
# build-release/bench-cli/ for later runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-10}"
shift || true
sections=" ${*:-plain floors shapes script print memory} "
cpus="${BENCH_CPUS:-2,3}"
wants() { [[ "$sections" == *" $1 "* ]]; }
build="$root/build-release"
work="$build/bench-cli"

# hyperfine times fresh processes side by side; GNU time reports their peak memory;
# libpalm-perl runs the yardstick script (scripts/palm-pdb-compare.pl).
"$root/scripts/packages.sh" run benchcli
# TABRIX names another build's tabrix to time instead (the one before a change, say).
if [ -n "${TABRIX:-}" ]; then
    tabrix="$TABRIX"
else
    echo "-- Configuring $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRIX_TESTS=OFF >/dev/null
    echo "-- Building tabrix in $build"
    cmake --build "$build" --target tabrix tabrix-print | tail -n 1
    tabrix="$build/tabrix"
fi
mkdir -p "$work"

# A comma separated text of a header line and RECORDS lines of 20 cells of CELL bytes each.
make_text() {
    local records="$1" cell="$2" out="$3"
    perl -e '
        my ($records, $cell) = @ARGV;
        print join(",", map { "Field $_" } 1 .. 20), "\r\n";
        for my $r (1 .. $records) {
            my @cells;
            for my $c (1 .. 20) {
                my $stem = sprintf("r%05dc%02d", $r, $c);
                push @cells, $stem . (chr(97 + ($r + $c) % 26) x ($cell - length $stem));
            }
            print join(",", @cells), "\r\n";
        }' "$records" "$cell" >"$out"
}

for table in small large; do
    if [ "$table" = small ]; then records=50000 cell=20; else records=5000 cell=1000; fi
    if [ ! -s "$work/$table.pdb" ]; then
        echo "-- Making the $table table ($records x 20, $cell-byte cells)"
        make_text "$records" "$cell" "$work/$table.csv"
        "$tabrix" import "$work/$table.csv" "$work/$table.pdb"
    fi
done

# Copies of the small table for diff and merge, each with 1 % of its records changed
# (every 100th from OFFSET: one cell edited, or every third of them the whole record), as
# text and imported. Each lies in a folder of its own under the small table's file name,
# so that the database's name (which import takes from the file name) is the same.
make_edited() {
    local offset="$1" mark="$2" out="$3"
    perl -ne '
        BEGIN { ($offset, $mark) = splice @ARGV, 0, 2 }
        my $r = $. - 1;
        if ($r > 0 && $r % 100 == $offset) {
            s/\r\n$//;
            my @cells = split /,/, $_, -1;
            if ($r % 300 == $offset) { s/^r/$mark/ for @cells }
            else { $cells[1 + $r % 19] .= $mark }
            $_ = join(",", @cells) . "\r\n";
        }
        print' "$offset" "$mark" "$work/small.csv" >"$out.csv"
    "$tabrix" import "$out.csv" "$out.pdb"
}
for side in mine:7:M theirs:57:T; do
    IFS=: read -r name offset mark <<<"$side"
    mkdir -p "$work/$name"
    [ -s "$work/$name/small.pdb" ] || make_edited "$offset" "$mark" "$work/$name/small"
done

# The shapes of change diff and merge are timed at, each a copy of the small table (MINE)
# beside the table it came from (BASE) and a copy of that with 1 % changed (THEIRS):
#   1%            every 100th record changed (the copies above)
#   all           every record with one cell edited
#   but-K         every record edited but every K-th
#   shuffled      the records in a random order
#   unchanged     the very same records
#   all-same      BASE 50000 copies of one record, MINE 1 % of them edited
#   duplicates    BASE drawn at random from 16 records, MINE 1 % of them edited
shape_names="1% all"
for k in 2 4 8 16 32 64 128 256 512 1024 1025 2048 4096; do shape_names+=" but-$k"; done
shape_names+=" shuffled unchanged all-same duplicates"

# Writes the text of MINE (or of BASE, for the shapes with a base of their own) for a shape.
shape_text() {
    perl -e '
        use List::Util qw(shuffle);
        my ($shape, $what, $in) = @ARGV;
        srand(38);
        open my $f, "<", $in or die;
        my $header = <$f>;
        my @lines = <$f>;
        close $f;
        my $edit = sub {
            my ($r, $line) = @_;
            $line =~ s/\r\n$//;
            my @cells = split /,/, $line, -1;
            $cells[1 + $r % 19] .= "E";
            return join(",", @cells) . "\r\n";
        };
        if ($what eq "base") {
            my @pool = $shape eq "all-same" ? ($lines[0]) : @lines[0 .. 15];
            @lines = map { $pool[int rand @pool] } @lines;
        } elsif ($shape eq "all") {
            @lines = map { $edit->($_ + 1, $lines[$_]) } 0 .. $#lines;
        } elsif ($shape =~ /^but-(\d+)$/) {
            my $k = $1;
            @lines = map { ($_ + 1) % $k ? $edit->($_ + 1, $lines[$_]) : $lines[$_] } 0 .. $#lines;
        } elsif ($shape eq "shuffled") {
            @lines = shuffle @lines;
        } elsif ($what =~ /^edited-(\d+)$/) {
            my $offset = $1;
            @lines = map { ($_ + 1) % 100 == $offset ? $edit->($_ + 1, $lines[$_]) : $lines[$_] }
                0 .. $#lines;
        }
        print $header, @lines;' "$@"
}

# Sets base, mine and theirs (paths without their extension) for a shape, making the files
# the first time.
shape_files() {
    local shape="$1" dir="$work/shapes/$1"
    case "$shape" in
    1%)
        base="$work/small" mine="$work/mine/small" theirs="$work/theirs/small"
        return ;;
    all-same | duplicates)
        base="$dir/base/small" mine="$dir/mine/small" theirs="$dir/theirs/small" ;;
    *)
        base="$work/small" mine="$dir/mine/small" theirs="$work/theirs/small" ;;
    esac
    [ -s "$mine.pdb" ] && return
    mkdir -p "$(dirname "$base")" "$(dirname "$mine")" "$(dirname "$theirs")"
    if [ "$base" != "$work/small" ]; then
        shape_text "$shape" base "$work/small.csv" >"$base.csv"
        "$tabrix" import "$base.csv" "$base.pdb"
        shape_text "$shape" edited-7 "$base.csv" >"$mine.csv"
        shape_text "$shape" edited-57 "$base.csv" >"$theirs.csv"
        "$tabrix" import "$theirs.csv" "$theirs.pdb"
    elif [ "$shape" = unchanged ]; then
        cp "$work/small.csv" "$mine.csv"
    else
        shape_text "$shape" mine "$work/small.csv" >"$mine.csv"
    fi
    "$tabrix" import "$mine.csv" "$mine.pdb"
}

# One paired timing: the plain command first, then tabrix's. Prints the minimum and the
# median of both and their ratios. HYPERFINE_FLAGS adds flags (-i for commands that exit 1
# on a difference).
pair() {
    local label="$1" plain="$2" ours="$3" json="$work/last.json"
    # shellcheck disable=SC2086
    taskset -c "$cpus" hyperfine -N ${HYPERFINE_FLAGS:-} --warmup 2 --runs "$runs" \
        --export-json "$json" "$plain" "$ours" >/dev/null 2>&1
    jq -r --arg name "$label" '
        def ms: . * 10000 | round / 10 | tostring;
        def x: . * 100 | round / 100 | tostring + "x";
        .results as $r |
        "\($name)\t\($r[0].min | ms) / \($r[0].median | ms) ms" +
        "\t\($r[1].min | ms) / \($r[1].median | ms) ms" +
        "\t\($r[1].min / $r[0].min | x) / \($r[1].median / $r[0].median | x)"' "$json"
}

# The peak resident memory of one run of a command, in MiB.
peak() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ {
        printf "%.1f MiB", $6 / 1024 }'
}

if wants plain; then
echo
printf '%s\t%s\t%s\t%s\n' "command (table, size)" "plain" "tabrix" "ratio"
for table in small large; do
    pdb="$work/$table.pdb" csv="$work/$table.csv"
    size="$(du -m --apparent-size "$pdb" | cut -f1) MB"
    pair "info $table ($size) vs cat" "cat $pdb" "$tabrix info $pdb"
    pair "import $table vs cp" "cp $csv $work/out.csv" "$tabrix import $csv $work/out.pdb"
    pair "export $table vs cp" "cp $pdb $work/out.pdb" "$tabrix export $pdb $work/out.csv"
    pair "copy $table vs cp" "cp $pdb $work/out.pdb" "$tabrix copy $pdb $work/out.pdb"
done

fi

if wants floors; then
# cp neither syncs nor keeps a backup. Every write of tabrix goes to a temporary file that is
# synced and renamed into place, the previous file becoming the backup and the backup before
# it being removed; these pairs set the commands beside a small C program that does the
# same with the same bytes (scripts/safe-write-floor.c), so that the ratio shows the work
# of tabrix itself.
floor="$build/safe-write-floor"
cc -O2 -o "$floor" "$root/scripts/safe-write-floor.c"
echo
printf '%s\t%s\t%s\t%s\n' "command (table) vs the safe write floor" "floor" "tabrix" "ratio"
for table in small large; do
    pdb="$work/$table.pdb" csv="$work/$table.csv" out="$work/out"
    pair "import $table" "$floor $csv $out.csv $out.csv.bak" "$tabrix import $csv $out.pdb"
    pair "export $table" "$floor $pdb $out.pdb $out.pdb.bak" "$tabrix export $pdb $out.csv"
    pair "copy $table" "$floor $pdb $out.pdb $out.pdb.bak" "$tabrix copy $pdb $out.pdb"
done
rm -f "$work/out.csv.bak" "$work/out.pdb.bak" "$work/out.tmp"
fi

if wants shapes; then
# diff and merge of the small table beside GNU diff and diff3 -m of the same tables
# exported as text (what a user would otherwise run), at every shape of change.
echo
printf '%s\t%s\t%s\t%s\n' "diff (small, shape) vs GNU diff of the text" "diff" "tabrix" \
    "ratio"
for shape in $shape_names; do
    shape_files "$shape"
    HYPERFINE_FLAGS=-i pair "diff $shape" "diff $base.csv $mine.csv" \
        "$tabrix diff $base.pdb $mine.pdb"
done
small="$work/small" mine="$work/mine/small" theirs="$work/theirs/small"
HYPERFINE_FLAGS=-i pair "diff --json 1%" "diff $small.csv $mine.csv" \
    "$tabrix diff --json $small.pdb $mine.pdb"
echo
printf '%s\t%s\t%s\t%s\n' "merge (small, shape, 1 % theirs) vs diff3 -m of the text" \
    "diff3" "tabrix" "ratio"
for shape in $shape_names; do
    shape_files "$shape"
    HYPERFINE_FLAGS=-i pair "merge $shape" "diff3 -m $mine.csv $base.csv $theirs.csv" \
        "$tabrix merge --no-backup $base.pdb $mine.pdb $theirs.pdb $work/out.pdb"
done
small="$work/small" mine="$work/mine/small" theirs="$work/theirs/small"
HYPERFINE_FLAGS=-i pair "merge 1% to standard output" "diff3 -m $mine.csv $small.csv $theirs.csv" \
    "$tabrix merge $small.pdb $mine.pdb $theirs.pdb -"
fi

if wants script; then
echo
printf '%s\t%s\t%s\t%s\n' "command (table) vs a Palm::PDB script" "script" "tabrix" "ratio"
script="$root/scripts/palm-pdb-compare.pl"
for table in small large; do
    pdb="$work/$table.pdb"
    pair "info $table" "perl $script $pdb info" "$tabrix info $pdb"
    pair "export $table" "perl $script $pdb export $work/out.csv" "$tabrix export $pdb $work/out.csv"
done

fi

if wants print; then
echo
# Printing the small table: a file per page (the print to a file) beside one PDF of all
# pages, per page, and their ratio.
printf '%s\t%s\t%s\t%s\n' "print small (per page)" "--single-pdf" "a file per page" "ratio"
pdfs="$work/pdf"
rm -rf "$pdfs" && mkdir -p "$pdfs"
pages="$("$tabrix" print "$work/small.pdb" "$pdfs/x.pdf" | wc -l)" # a file per page
taskset -c "$cpus" hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/last.json" \
    "$tabrix print --single-pdf $work/small.pdb $pdfs/x.pdf" \
    "$tabrix print $work/small.pdb $pdfs/x.pdf" >/dev/null 2>&1
jq -r --arg name "print $pages pages" --argjson pages "$pages" '
    def ms: . / $pages * 10000 | round / 10 | tostring;
    def x: . * 100 | round / 100 | tostring + "x";
    .results as $r |
    "\($name)\t\($r[0].min | ms) / \($r[0].median | ms) ms" +
    "\t\($r[1].min | ms) / \($r[1].median | ms) ms" +
    "\t\($r[1].min / $r[0].min | x) / \($r[1].median / $r[0].median | x)"' "$work/last.json"
rm -rf "$pdfs"

fi

if wants memory; then
# The small table's records laid out 40 KB apart in a sparse file of about 2 GB: the memory
# should follow the bytes the records hold, not the pages they sit in.
make_spread() {
    perl -e '
        my ($in, $out) = @ARGV;
        open my $f, "<:raw", $in or die; local $/; my $bytes = <$f>; close $f;
        my $n = unpack "n", substr($bytes, 76, 2);
        my @offsets = map { unpack "N", substr($bytes, 78 + 8 * $_, 4) } 0 .. $n - 1;
        my @sorted = sort { $a <=> $b } @offsets, length $bytes;
        my %end; $end{$sorted[$_]} = $sorted[$_ + 1] for 0 .. $#sorted - 1;
        my $front = substr($bytes, 0, $offsets[0]);
        my ($at, @records) = (length $front);
        for my $i (0 .. $n - 1) {
            my $o = $offsets[$i];
            my $place = $i < 4 ? $at : (1 << 20) + ($i - 4) * 40960;
            $at += $end{$o} - $o if $i < 4;
            substr($front, 78 + 8 * $i, 4) = pack "N", $place;
            push @records, [$place, substr($bytes, $o, $end{$o} - $o)];
        }
        open my $w, ">:raw", $out or die;
        print $w $front;
        for (@records) { seek $w, $_->[0], 0; print $w $_->[1] }
        truncate $w, (1 << 20) + $n * 40960;
        close $w;' "$1" "$2"
}
spread="$work/spread.pdb"
[ -s "$spread" ] || make_spread "$work/small.pdb" "$spread"

echo
printf '%s\t%s\t%s\n' "peak memory" "file" "tabrix"
printf '%s\t%s\t%s\n' "info spread (records 40 KB apart)" \
    "$(awk -v b="$(stat -c %s "$spread")" 'BEGIN { printf "%.1f MiB", b / 1048576 }')" \
    "$(peak "$tabrix" info "$spread")"
printf '%s\t%s\t%s\n' "export spread (the rows of the program's Open)" "" \
    "$(peak "$tabrix" export "$spread" "$work/out.csv")"
for table in small large; do
    pdb="$work/$table.pdb" csv="$work/$table.csv"
    mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MiB", b / 1048576 }'; }
    printf '%s\t%s\t%s\n' "info $table" "$(mib "$pdb")" "$(peak "$tabrix" info "$pdb")"
    printf '%s\t%s\t%s\n' "import $table" "$(mib "$csv")" \
        "$(peak "$tabrix" import "$csv" "$work/out.pdb")"
    printf '%s\t%s\t%s\n' "export $table" "$(mib "$pdb")" \
        "$(peak "$tabrix" export "$pdb" "$work/out.csv")"
    printf '%s\t%s\t%s\n' "copy $table" "$(mib "$pdb")" \
        "$(peak "$tabrix" copy "$pdb" "$work/out.pdb")"
done
bytes_mib() { awk -v b="$1" 'BEGIN { printf "%.1f MiB", b / 1048576 }'; }
small="$work/small" mine="$work/mine/small" theirs="$work/theirs/small"
printf '%s\t%s\t%s\n' "diff small mine (both files)" \
    "$(bytes_mib $(($(stat -c %s "$small.pdb") + $(stat -c %s "$mine.pdb"))))" \
    "$(peak "$tabrix" diff "$small.pdb" "$mine.pdb")"
printf '%s\t%s\t%s\n' "merge small mine theirs (three files)" \
    "$(bytes_mib $(($(stat -c %s "$small.pdb") + $(stat -c %s "$mine.pdb") + \
        $(stat -c %s "$theirs.pdb"))))" \
    "$(peak "$tabrix" merge --no-backup "$small.pdb" "$mine.pdb" "$theirs.pdb" "$work/out.pdb")"
printf '%s\t%s\t%s\n' "diff of the text (GNU diff, both files)" \
    "$(bytes_mib $(($(stat -c %s "$small.csv") + $(stat -c %s "$mine.csv"))))" \
    "$(peak diff "$small.csv" "$mine.csv")"
rm -f "$work/out.pdb" "$work/out.csv" "$work/last.json"
fi
rm -f "$work/last.json"
