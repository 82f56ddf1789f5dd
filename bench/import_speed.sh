#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast kvizor-import makes a dictionary of a large list, and how much memory it
# takes: lists of 10^5, 10^6 and 2 x 10^6 pairs (UTF-8 CSV with a header, Slovak
# letters on every line; the 10^6 list also as UTF-16 tab-separated text, as a
# spreadsheet saves it), each imported RUNS times to a file, the median elapsed
# and user times and the peak resident memory beside iconv's conversion of the same
# bytes (which does far less: no fields, no checks) and wc -l. Then what a small
# hostile or careless list may cost: 10^6 warnings (a blank too many on every line),
# a 20 MB CSV line of 10^7 fields, and a KVTML file whose root element has 160,000
# attributes (refused before the XML reader, whose time grows with their square).
# Usage: bench/import_speed.sh KVIZOR-IMPORT [RUNS]   (a Release build: the bench preset)
set -euo pipefail

import=$(realpath "$1")
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

make_list() {  # PAIRS FILE
    awk -v pairs="$1" 'BEGIN {
        srand(7)
        split("mačka pes dom zmrzlina chlieb ďakujem stolička jedáleň byť okno", sk, " ")
        split("cat dog house ice-cream bread thanks chair dining-room be window", en, " ")
        print "english,slovak"
        for (i = 1; i <= pairs; i++) printf "%s %d,%s%d\n", en[1 + int(rand() * 10)], i, sk[1 + int(rand() * 10)], i % 97
    }' > "$2"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # LABEL COMMAND...
    local label=$1
    shift
    : > times
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %U %M" -o time.txt "$@" > /dev/null 2>&1 || true
        tail -n 1 time.txt >> times  # after "Command exited with non-zero status N"
    done
    printf '%-34s %8s s %8s s %9s KB\n' "$label" "$(cut -d' ' -f1 times | median)" \
        "$(cut -d' ' -f2 times | median)" "$(cut -d' ' -f3 times | median)"
}

printf '%-34s %10s %10s %12s\n' "" "elapsed" "user" "peak memory"
for pairs in 100000 1000000 2000000; do
    make_list "$pairs" list.csv
    measure "kvizor-import, $pairs pairs" "$import" --force -o slovnik.txt list.csv
    printf '%-34s list %s bytes, dictionary %s bytes\n' "" "$(stat -c %s list.csv)" "$(stat -c %s slovnik.txt)"
    measure "  iconv -t CP1250, same bytes" sh -c 'iconv -f UTF-8 -t CP1250 list.csv > converted.txt'
    measure "  wc -l, same bytes" wc -l list.csv
    if [ "$pairs" = 1000000 ]; then
        iconv -f UTF-8 -t UTF-16 list.csv | tr ',' '\t' > list-utf16.txt
        measure "kvizor-import, UTF-16 tab text" "$import" --force -o slovnik.txt list-utf16.txt
    fi
done

make_warnings() {  # PAIRS FILE: every line's English side ends in a blank
    awk -v pairs="$1" 'BEGIN { for (i = 1; i <= pairs; i++) printf "word%d ;slovo%d\n", i, i }' > "$2"
}
make_wide_line() {  # FILE: 20 MB, 10^7 fields
    awk 'BEGIN { printf "cat,mačka"; for (i = 0; i < 5000000; i++) printf ",a,b"; printf "\ndog,pes\n" }' > "$1"
}
make_attributes() {  # FILE: the root's 160,000 attributes
    awk 'BEGIN { printf "<?xml version=\"1.0\"?>\n<kvtml"; for (i = 0; i < 160000; i++) printf " a%d=\"\"", i;
                 print "><e><o>cat</o><t>mačka</t></e></kvtml>" }' > "$1"
}

make_warnings 1000000 warnings.csv
measure "kvizor-import, 10^6 warnings" sh -c "\"$import\" --force -o slovnik.txt warnings.csv 2> warnings.txt"
printf '%-34s %s lines on standard error\n' "" "$(wc -l < warnings.txt)"
make_wide_line wide.csv
measure "kvizor-import, 10^7 fields a line" "$import" --force -o slovnik.txt wide.csv
printf '%-34s list %s bytes\n' "" "$(stat -c %s wide.csv)"
make_list 2 short.csv
measure "  the same, a two-line list" "$import" --force -o slovnik.txt short.csv
make_attributes attributes.kvtml
measure "kvizor-import, 160,000 attributes" "$import" --force -o slovnik.txt attributes.kvtml
printf '%-34s list %s bytes: %s\n' "" "$(stat -c %s attributes.kvtml)" \
    "$("$import" --force -o slovnik.txt attributes.kvtml 2>&1 | head -n 1 | cut -c1-70)"
