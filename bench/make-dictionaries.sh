#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the dictionaries the whole-process comparison measures, each as
# FOLDER/NAME/slovnik.txt: ordinary ones of 10^5, 5 x 10^6 and 2 x 10^7 entries
# (lines like "123 ice cream zmrzlina", code page 1250 letters, CR LF), and the cases
# that are hard for a reader: 10^6 entries numbered with 30 zero-padded digits,
# 10^6 lines ended by bare carriage returns (one entry whose text is the whole file),
# and one entry of 200 MB.
#
#   bench/make-dictionaries.sh FOLDER [NAME...]      (default: all of them)
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 FOLDER [NAME...]" >&2
    exit 2
fi
folder=$1
shift
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    names=(1e5 5e6 2e7 zero-padded-1e6 cr-only-1e6 one-entry-200MB)
fi

# Entries 1 to $1, numbers printed with the format $2, lines ended by $3.
entries() {
    perl -e '
        my ($count, $format, $end) = @ARGV;
        my @pairs = ("ice cream zmrzlina", "cat ma\xe8ka", "teacher u\xe8ite\xbe", "school \x9akola",
                     "bread chlieb", "dog pes", "light \xbeiarovka", "house dom");
        $end = $end eq "crlf" ? "\r\n" : "\r";
        for my $n (1 .. $count) { printf "$format %s%s", $n, $pairs[$n % 8], $end }
        print "\n" if $end eq "\r";
    ' "$@"
}

for name in "${names[@]}"; do
    mkdir -p "$folder/$name"
    out=$folder/$name/slovnik.txt
    case $name in
        1e5) entries 100000 %d crlf > "$out" ;;
        5e6) entries 5000000 %d crlf > "$out" ;;
        2e7) entries 20000000 %d crlf > "$out" ;;
        zero-padded-1e6) entries 1000000 %030d crlf > "$out" ;;
        cr-only-1e6) entries 1000000 %d cr > "$out" ;;
        # Words of a text, its last blank near the end: a first part of 200 MB.
        one-entry-200MB) perl -e 'print "1 ", "slovo " x 33333333, "word\r\n"' > "$out" ;;
        *) echo "$0: no dictionary named $name" >&2; exit 2 ;;
    esac
    echo "$out: $(stat -c %s "$out") bytes"
done
