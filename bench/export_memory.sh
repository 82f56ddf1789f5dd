#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How much memory kvizor-export takes on dictionaries of N entries: clean and in order
# (no finding), in reverse (every entry but the last is never drawn), with no blank on
# any line (every entry's text a finding), and with no valid number at all (every
# entry an invalid number); the median peak resident memory and elapsed time of RUNS
# runs, writing the CSV to a file. Several builds of kvizor-export (say, before and
# after a change) run interleaved, each run in a new order, and each figure is also
# given as a ratio to the first build's; wc -l reads the same bytes beside them.
# Usage: bench/export_memory.sh [--runs RUNS] [--entries N] KVIZOR-EXPORT...   (Release builds: the bench preset)
set -euo pipefail

runs=5
entries=1000000
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --entries) entries=$2; shift 2 ;;
        *) echo "$0: unknown option $1" >&2; exit 2 ;;
    esac
done
if [[ $# -lt 1 ]]; then
    echo "usage: $0 [--runs RUNS] [--entries N] KVIZOR-EXPORT..." >&2
    exit 2
fi
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

make_dictionary() {  # ENTRIES KIND FILE
    awk -v n="$1" -v kind="$2" 'BEGIN {
        for (i = 1; i <= n; i++) {
            if (kind == "in-order") printf "%d word%d slovo%d\n", i, i, i % 97
            if (kind == "reverse") printf "%d word%d slovo%d\n", n + 1 - i, i, i % 97
            if (kind == "no-blank") printf "%d word%d\n", i, i
            if (kind == "invalid") printf "%dx word%d slovo%d\n", i, i, i % 97
        }
    }' > "$3"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One run of a command; its elapsed time and peak memory appended to the file TIMES.
run_once() {  # TIMES COMMAND...
    local times=$1
    shift
    /usr/bin/time -f "%e %M" -o time.txt "$@" > /dev/null 2>&1 || true
    tail -n 1 time.txt >> "$times"
}

printf '%-44s %10s %12s %16s\n' "" "elapsed" "peak memory" "ratio to first"
for kind in in-order reverse no-blank invalid; do
    make_dictionary "$entries" "$kind" slovnik.txt
    count=${#programs[@]}
    for p in $(seq 0 "$count"); do : > "times.$p"; done
    for _ in $(seq "$runs"); do
        # Each round in a new order, wc -l (the last index) among the builds.
        for p in $(seq 0 "$count" | shuf); do
            if [ "$p" -eq "$count" ]; then
                run_once "times.$p" wc -l slovnik.txt
            else
                run_once "times.$p" "${programs[$p]}" -o out.csv --force slovnik.txt
            fi
        done
    done
    first_time= first_memory=
    for p in $(seq 0 "$count"); do
        time=$(cut -d' ' -f1 "times.$p" | median)
        memory=$(cut -d' ' -f2 "times.$p" | median)
        if [ "$p" -eq "$count" ]; then
            label="  wc -l, same bytes"
            ratio=
        else
            label="build $((p + 1)), $entries $kind"
            [ -n "$first_time" ] || { first_time=$time first_memory=$memory; }
            ratio=$(awk -v t="$time" -v m="$memory" -v ft="$first_time" -v fm="$first_memory" \
                'BEGIN { printf "%.2f / %.2f", (ft > 0 ? t / ft : 0), m / fm }')
        fi
        printf '%-44s %8s s %9s KB %16s\n' "$label" "$time" "$memory" "$ratio"
    done
done
for p in "${!programs[@]}"; do echo "build $((p + 1)): ${programs[$p]}"; done
echo "ratios: elapsed / peak memory, each to build 1's"
