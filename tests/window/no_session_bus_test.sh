#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on an X server with no session bus, as in a bare X session or
# CI: a draw, then Koniec; and the launcher given a list with a pair left out: its
# report, then Escape. When each has ended, no process it started is left running
# (libdbus would launch a session bus for the display, which outlives it).
# Usage: no_session_bus_test.sh KVIZOR-EXECUTABLE LAUNCHER-EXECUTABLE
set -euo pipefail

kvizor=$(realpath "$1")
launcher=$(realpath "$2")
test_name=no_session_bus_test
screenshot=$PWD/no-session-bus.png
here=$(dirname "$(realpath "$0")")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

start_x_server
mkdir "$work/run"
printf '1 cat ma\xe8ka\n' >"$work/run/slovnik.txt"
(cd "$work/run" && exec env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
    /usr/bin/python3 "$here/reaping_run.py" "$kvizor" 2>"$work/run.log") &
kvizor_pid=$!
window=$(wait_for_window Kvizor) || fail "no window \"Kvizor\" came up"
xdotool key space
status=0
open_menu alt+t
xdotool key k
wait "$kvizor_pid" || status=$?
kvizor_pid=
grep -v 'XDG_RUNTIME_DIR' "$work/run.log" >&2 || true
grep -q 'left behind' "$work/run.log" && fail "processes were left behind when the program ended"
[[ $status -eq 0 ]] || fail "the program ended with status $status"

# The report comes up before any quiz; Escape cancels it, and the launcher ends.
mkdir -p "$work/home"
printf 'english,slovak\ncat,ma\xc4\x8dka\ndog\n' >"$work/words.csv"
(cd "$work" && exec env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$work/home" \
    /usr/bin/python3 "$here/reaping_run.py" "$launcher" "$work/words.csv" 2>"$work/launcher.log") &
kvizor_pid=$!
window=$(wait_for_window Kvizor) || fail "no report \"Kvizor\" came up: $(cat "$work/launcher.log")"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key Escape
status=0
wait "$kvizor_pid" || status=$?
kvizor_pid=
grep -v 'XDG_RUNTIME_DIR\|left out\|read as\|written' "$work/launcher.log" >&2 || true
grep -q 'left behind' "$work/launcher.log" && fail "processes were left behind when the launcher ended"
[[ $status -eq 0 ]] || fail "the launcher ended with status $status"
echo "$test_name: passed"
