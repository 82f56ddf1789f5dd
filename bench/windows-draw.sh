#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole draw on 10^5 entries, built for Windows and run under wine, against the
# same draw built for Linux, side by side: the two programs (kvizor-draw-timing)
# take turns, each run giving the median of its rounds, and the medians of the runs
# are set against each other. The goal: under wine within 1.5 times the Linux time.
#     bench/windows-draw.sh [RUNS]
# after `cmake --build --preset bench` and `cmake --build --preset windows`.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
linux=$PWD/build/bench/bench/kvizor-draw-timing
windows=$PWD/build/windows/bench/kvizor-draw-timing.exe

work=$(mktemp -d)
export WINEPREFIX=$work/wine
trap 'tools/windows/wine-stop "$WINEPREFIX"; rm -rf "$work"' EXIT
tools/windows/wine-prefix "$WINEPREFIX"
tools/windows/wine-start "$WINEPREFIX"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for _ in $(seq 1 "$runs"); do
    "$linux" >> "$work/linux"
    tools/windows/wine-run "$windows" >> "$work/windows"
done
linux_median=$(median < "$work/linux")
windows_median=$(median < "$work/windows")
echo "one draw on 10^5 entries, median of $runs runs (each the median of 21 rounds of 20 draws):"
echo "  Linux:          $linux_median us"
echo "  Windows (wine): $windows_median us"
awk -v l="$linux_median" -v w="$windows_median" 'BEGIN { printf "  ratio Windows/Linux: %.2f (goal: at most 1.5)\n", w / l }'
