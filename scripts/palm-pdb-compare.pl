#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# The yardstick of scripts/bench-cli.sh: the work of `tabrix info` and `tabrix export` done
# by a short script over Debian's Palm::PDB module (libpalm-perl). It loads the file, then
# counts its records (info) or writes every record's cells comma separated (export).
# Usage: palm-pdb-compare.pl FILE.pdb info
#        palm-pdb-compare.pl FILE.pdb export OUT.csv
use strict;
use warnings;
use Palm::PDB;
use Palm::Raw;

my ($file, $mode, $out) = @ARGV;
my $pdb = Palm::PDB->new;
$pdb->Load($file);
my $records = $pdb->{records};
if ($mode eq 'info') {
    my $data = grep { ($_->{category} & 0x0F) != 0 } @$records;
    print "$pdb->{name}\n", scalar(@$records), " records, $data with data\n";
    exit 0;
}
open(my $csv, '>:raw', $out) or die "$out: $!\n";
for my $record (@$records) {
    my $bytes = $record->{data};
    next unless defined $bytes && length $bytes > 4;
    # Cells end with a NUL followed by the next cell's index byte.
    print $csv join(',', split /\0./s, substr($bytes, 4)), "\r\n";
}
close($csv) or die "$out: $!\n";
