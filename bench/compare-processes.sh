#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Whole processes side by side on one dictionary: kvizor-driver's counting pass
# (FormCreate) and a draw, against `wc -l` and a raw read of the same file (dd into
# its own page-aligned buffer, nothing else). The commands run interleaved, each
# round in a new order, and the medians are printed with each driver figure as a
# ratio to both baselines. Nothing of the project is used but the driver itself.
#
#   bench/compare-processes.sh DRIVER DICTIONARY [ROUNDS] [CPU]
#
# DICTIONARY is copied nowhere: the driver runs in its folder, so it must be named
# slovnik.txt. CPU pins every command to that processor with taskset. The file is
# read once first, so that every command finds it in the page cache.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 DRIVER DICTIONARY [ROUNDS] [CPU]" >&2
    exit 2
fi
driver=$(realpath "$1")
dictionary=$(realpath "$2")
rounds=${3:-31}
cpu=${4:-}
if [[ $(basename "$dictionary") != slovnik.txt ]]; then
    echo "$0: the dictionary must be named slovnik.txt" >&2
    exit 2
fi
folder=$(dirname "$dictionary")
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

commands=(wc read count draw)
declare -A times
cat "$dictionary" > /dev/null
for command in "${commands[@]}"; do run "$command"; done   # warm-up, not counted
for ((round = 0; round < rounds; ++round)); do
    for command in $(printf '%s\n' "${commands[@]}" | shuf); do
        times[$command]+="$(time_of "$command") "
    done
done

declare -A medians
for command in "${commands[@]}"; do
    medians[$command]=$(tr ' ' '\n' <<< "${times[$command]}" | grep . | median)
done

printf 'file %s, %s bytes, %s rounds%s; medians of whole processes:\n' "$dictionary" \
    "$(stat -c %s "$dictionary")" "$rounds" "${cpu:+, pinned to CPU $cpu}"
printf '%-28s %9.2f ms\n' "wc -l" "$(awk "BEGIN { print ${medians[wc]} / 1000 }")"
printf '%-28s %9.2f ms\n' "raw read (dd bs=256K)" "$(awk "BEGIN { print ${medians[read]} / 1000 }")"
for command in count draw; do
    label=$([[ $command == count ]] && echo "driver FormCreate" || echo "driver FormCreate + draw")
    awk -v label="$label" -v t="${medians[$command]}" -v wc="${medians[wc]}" -v raw="${medians[read]}" \
        'BEGIN { printf "%-28s %9.2f ms  %5.2fx wc -l  %5.2fx raw read\n", label, t / 1000, t / wc, t / raw }'
done
awk -v count="${medians[count]}" -v draw="${medians[draw]}" -v raw="${medians[read]}" -v wc="${medians[wc]}" \
    'BEGIN { d = draw - count; printf "%-28s %9.2f ms  %5.2fx wc -l  %5.2fx raw read\n", "a draw (difference)", d / 1000, d / wc, d / raw }'
