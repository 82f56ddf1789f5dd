#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows window's start-up against a bare Win32 window with a menu (bare_window.cpp),
# under the same wine, on an X server and in a prefix of the benchmark's own (wine's
# virtual desktop): from the start of the process to its window shown with nothing
# left to paint, over alternating runs; medians, and Kvizor's as a ratio to the bare
# window's. Kvizor starts in a folder with the sample dictionary, which it counts.
#
#   cmake --preset windows && cmake --build --preset windows
#   bench/windows/startup.sh [--runs N] [BUILD-FOLDER]
#
# BUILD-FOLDER defaults to build/windows.
set -euo pipefail
runs=21
build=
while (($#)); do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    -h | --help) sed -n '4,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build=$1; shift ;;
    esac
done
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${build:-$source_dir/build/windows}")

source "$source_dir/tools/windows/wine-desktop-session.sh"
start_wine_desktop_session startup-windows --desktop C.UTF-8
export LC_ALL=C.UTF-8
mkdir -p "$work/quiz"
cp "$source_dir/examples/slovnik.txt" "$work/quiz/"
cp "$build/windows/kvizor.exe" "$build/bench/windows/bare-window-windows.exe" "$work/quiz/"
timer=$build/bench/windows/first-paint-windows.exe

measure() {  # measure PROGRAM CLASS: milliseconds to the painted window
    (cd "$work/quiz" && "$wine" "$timer" "$1" "$2" | tr -d '\r')
}
# Warm: the first start of each loads wine's libraries into the page cache.
measure bare-window-windows.exe BareWindow > /dev/null
measure kvizor.exe TKvizor > /dev/null
: > "$work/bare"
: > "$work/kvizor"
for ((round = 0; round < runs; round++)); do
    # Alternating which goes first, so that neither always follows the other.
    if ((round % 2 == 0)); then
        measure bare-window-windows.exe BareWindow >> "$work/bare"
        measure kvizor.exe TKvizor >> "$work/kvizor"
    else
        measure kvizor.exe TKvizor >> "$work/kvizor"
        measure bare-window-windows.exe BareWindow >> "$work/bare"
    fi
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { sort -g "$1" | head -1; }
ratio() { awk -v k="$1" -v b="$2" 'BEGIN { print k / b }'; }
# Each round's two starts side by side, under the same load of the moment.
paste "$work/kvizor" "$work/bare" | awk '{ print $1 / $2 }' > "$work/ratios"
bare=$(median "$work/bare")
kvizor=$(median "$work/kvizor")
printf 'runs each: %d (alternating)\n' "$runs"
printf 'start to painted window, median: bare %.1f ms, Kvizor %.1f ms, ratio %.2f\n' "$bare" "$kvizor" "$(ratio "$kvizor" "$bare")"
printf 'fastest: bare %.1f ms, Kvizor %.1f ms, ratio %.2f\n' "$(fastest "$work/bare")" "$(fastest "$work/kvizor")" \
    "$(ratio "$(fastest "$work/kvizor")" "$(fastest "$work/bare")")"
printf "median of the rounds' ratios: %.2f\n" "$(median "$work/ratios")"
