#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How much memory kvizor-check takes on dictionaries of N entries numbered in order,
# in reverse (every entry but the last is never drawn: N findings), in a random order
# and with every pair of neighbours swapped (N/2 entries out of order), against the
# goal of 64 MB for 10^6 entries in any order; the median peak resident memory and
# elapsed time of RUNS runs, beside wc -l on the same bytes.
# Usage: bench/check_memory.sh KVIZOR-CHECK [RUNS] [ENTRIES...]   (a Release build: the bench preset)
set -euo pipefail

check=$(realpath "$1")
runs=${2:-5}
shift $(($# > 1 ? 2 : 1))
sizes=("${@:-1000000}")
[ "${#sizes[@]}" -gt 0 ] && [ -n "${sizes[0]}" ] || sizes=(1000000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

make_dictionary() {  # ENTRIES ORDER FILE
    awk -v n="$1" -v order="$2" 'BEGIN {
        srand(7)
        for (i = 1; i <= n; i++) number[i] = i
        if (order == "reverse") for (i = 1; i <= n; i++) number[i] = n + 1 - i
        if (order == "random") for (i = n; i > 1; i--) { j = 1 + int(rand() * i); t = number[i]; number[i] = number[j]; number[j] = t }
        if (order == "swapped") for (i = 1; i < n; i += 2) { t = number[i]; number[i] = number[i + 1]; number[i + 1] = t }
        for (i = 1; i <= n; i++) printf "%d word%d slovo%d\n", number[i], i, i % 97
    }' > "$3"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # LABEL COMMAND...
    local label=$1
    shift
    : > times
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %M" -o time.txt "$@" > /dev/null 2>&1 || true
        tail -n 1 time.txt >> times
    done
    printf '%-36s %8s s %9s KB\n' "$label" "$(cut -d' ' -f1 times | median)" "$(cut -d' ' -f2 times | median)"
}

printf '%-36s %10s %12s\n' "" "elapsed" "peak memory"
for entries in "${sizes[@]}"; do
    for order in in-order reverse random swapped; do
        make_dictionary "$entries" "$order" slovnik.txt
        measure "kvizor-check, $entries $order" "$check" slovnik.txt
    done
    measure "  wc -l, same bytes" wc -l slovnik.txt
done
echo "goal: under 65536 KB for 1000000 entries in any order"
