#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whole processes side by side: kvizor-driver's counting pass (FormCreate), and
# FormCreate and one draw, against `wc -l` and a raw read of the same file (dd into
# its own page-aligned buffer, nothing else), all as processes. The commands run
# interleaved, each round in a new order, and the medians are printed with each
# driver figure as a ratio to both baselines, and the driver's peak resident memory
# while drawing. Nothing of the project is used but the driver itself.
#
#   bench/compare-processes.sh [--rounds N] [--cpu N] DRIVER DICTIONARY...
#
# Each DICTIONARY is copied nowhere: the driver runs in its folder, so it must be
# named slovnik.txt (bench/make-dictionaries.sh writes the ordinary and the hard
# cases so). --cpu pins every command to that processor with taskset. Each file is
# read once first, so that every command finds it in the page cache.
set -euo pipefail

rounds=31
cpu=
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
        --rounds) rounds=$2; shift 2 ;;
        --cpu) cpu=$2; shift 2 ;;
        *) echo "$0: unknown option $1" >&2; exit 2 ;;
    esac
done
if [[ $# -lt 2 ]]; then
    echo "usage: $0 [--rounds N] [--cpu N] DRIVER DICTIONARY..." >&2
    exit 2
fi
driver=$(realpath "$1")
shift
pin=()
if [[ -n $cpu ]]; then pin=(taskset -c "$cpu"); fi

count_input=$'FormCreate\n'
draw_input=$'FormCreate\nclock 1234\nButton1Click\n'

run() {
    case $1 in
        wc) "${pin[@]}" wc -l "$dictionary" > /dev/null ;;
        read) "${pin[@]}" dd if="$dictionary" of=/dev/null bs=256K status=none ;;
        count) (cd "$folder" && "${pin[@]}" "$driver" <<< "$count_input" > /dev/null) ;;
        draw) (cd "$folder" && "${pin[@]}" "$driver" <<< "$draw_input" > /dev/null) ;;
    esac
}

# Microseconds one run of $1 takes.
time_of() {
    local start=$EPOCHREALTIME
    run "$1"
    local end=$EPOCHREALTIME
    echo $(( (${end/./} - ${start/./}) ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratios() {
    awk -v label="$1" -v t="$2" -v wc="$3" -v raw="$4" \
        'BEGIN { printf "  %-26s %9.2f ms  %5.2fx wc -l  %5.2fx raw read\n", label, t / 1000, t / wc, t / raw }'
}

commands=(wc read count draw)
printf 'medians of %s rounds of whole processes%s\n' "$rounds" "${cpu:+, pinned to CPU $cpu}"
for dictionary in "$@"; do
    dictionary=$(realpath "$dictionary")
    if [[ $(basename "$dictionary") != slovnik.txt ]]; then
        echo "$0: $dictionary: the dictionary must be named slovnik.txt" >&2
        exit 2
    fi
    folder=$(dirname "$dictionary")
    declare -A times=()
    cat "$dictionary" > /dev/null
    for command in "${commands[@]}"; do run "$command"; done   # warm-up, not counted
    for ((round = 0; round < rounds; ++round)); do
        for command in $(printf '%s\n' "${commands[@]}" | shuf); do
            times[$command]+="$(time_of "$command") "
        done
    done
    declare -A medians=()
    for command in "${commands[@]}"; do
        medians[$command]=$(tr ' ' '\n' <<< "${times[$command]}" | grep . | median)
    done
    peak=$(cd "$folder" && /usr/bin/time -f %M "$driver" <<< "$draw_input" 2>&1 > /dev/null | tail -1)

    printf '%s, %s bytes:\n' "$dictionary" "$(stat -c %s "$dictionary")"
    printf '  %-26s %9.2f ms\n' "wc -l" "$(awk "BEGIN { print ${medians[wc]} / 1000 }")"
    printf '  %-26s %9.2f ms\n' "raw read (dd bs=256K)" "$(awk "BEGIN { print ${medians[read]} / 1000 }")"
    ratios "driver FormCreate" "${medians[count]}" "${medians[wc]}" "${medians[read]}"
    ratios "driver FormCreate + draw" "${medians[draw]}" "${medians[wc]}" "${medians[read]}"
    ratios "a draw (difference)" "$(( ${medians[draw]%.*} - ${medians[count]%.*} ))" "${medians[wc]}" "${medians[read]}"
    printf '  %-26s %9.1f MB\n' "driver's peak memory, draw" "$(awk "BEGIN { print $peak / 1024 }")"
done
