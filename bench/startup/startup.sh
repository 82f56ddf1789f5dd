#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up of Kvizor against a bare Qt 6 window (a QMainWindow with a menu bar and
# one label, built with the same Qt), as whole processes on an X server of the
# benchmark's own (Xvfb, no window manager): from launch to the window's map and to
# its first paint, the peak resident size and the processor time, over alternating
# runs; medians, and Kvizor's as ratios to the bare window's.
#
#   cmake --preset bench && cmake --build --preset bench
#   bench/startup/startup.sh [--runs N] [--cpu N] [--no-session-bus] [BUILD-FOLDER]
#
# By default both run on a session bus of their own, as on a desktop, so both pay
# the same for it; --no-session-bus runs them without one. --cpu pins both to one
# core. BUILD-FOLDER defaults to build/bench.
set -euo pipefail

runs=21
cpu=
session_bus=yes
build=
while (($#)); do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    --no-session-bus) session_bus=no; shift ;;
    -h | --help) sed -n '4,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build=$1; shift ;;
    esac
done
here=$(dirname "$(realpath "$0")")
build=$(realpath "${build:-$here/../../build/bench}")
kvizor=$build/ui/kvizor
bare=$build/bench/bare-window
first_paint=$build/bench/first-paint
for program in "$kvizor" "$bare" "$first_paint"; do
    [[ -x $program ]] || { echo "startup.sh: $program is not built (cmake --build --preset bench)" >&2; exit 1; }
done

if [[ $session_bus == yes && -z ${KVIZOR_BENCH_SESSION_BUS:-} ]]; then
    exec env KVIZOR_BENCH_SESSION_BUS=1 dbus-run-session -- bash "$0" --runs "$runs" ${cpu:+--cpu "$cpu"} "$build"
fi
if [[ $session_bus == no ]]; then
    # An address that is no bus, so that libdbus launches none for the display.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# -noreset: a server that resets when its last client leaves refuses the next launch
# if it connects during the reset.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# A dictionary of one entry: the window opens without a message box.
printf '1 cat ma\xe8ka\n' >"$work/slovnik.txt"
cd "$work"
pin=()
[[ -n $cpu ]] && pin=(taskset -c "$cpu")

# A run in which the map or the paint was not seen (first-paint exits 1) is left out
# of the medians and counted.
measure() {
    local line
    if line=$("${pin[@]}" "$first_paint" "$1" 2>/dev/null); then
        echo "$line"
    else
        echo "startup.sh: a run of $(basename "$1") was not counted: ${line:-no output}" >&2
    fi
}
# One warm-up run each, so that both start from a warm page cache.
measure "$kvizor" >/dev/null
measure "$bare" >/dev/null
for _ in $(seq "$runs"); do
    measure "$kvizor" >>"$work/kvizor.txt"
    measure "$bare" >>"$work/bare.txt"
done

median() {  # $1: file, $2: field
    sed -n "s/.*$2=\([0-9.-]*\).*/\1/p" "$1" | sort -g | awk '{v[NR] = $1} END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "Start-up under Xvfb, $(wc -l <"$work/kvizor.txt") and $(wc -l <"$work/bare.txt") of $runs alternating runs," \
    "medians (session bus: $session_bus${cpu:+, core $cpu})"
printf '%-22s %12s %12s %10s\n' "" "kvizor" "bare window" "ratio"
for field in map_ms paint_ms peak_rss_kib cpu_ms; do
    k=$(median "$work/kvizor.txt" $field)
    b=$(median "$work/bare.txt" $field)
    case $field in
    map_ms) what="launch to map (ms)" ;;
    paint_ms) what="launch to paint (ms)" ;;
    peak_rss_kib) what="peak RSS (KiB)" ;;
    cpu_ms) what="processor time (ms)" ;;
    esac
    awk -v w="$what" -v k="$k" -v b="$b" 'BEGIN { printf "%-22s %12s %12s %9.2fx\n", w, k, b, (b > 0 ? k / b : 0) }'
done
