#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on an X server with no session bus, as in a bare X session or
# CI: a draw, then Koniec; when it has ended, no process it started is left
# running (libdbus would launch a session bus for the display, which outlives it).
# Usage: no_session_bus_test.sh KVIZOR-EXECUTABLE
set -euo pipefail

kvizor=$(realpath "$1")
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
sleep 0.5
status=0
xdotool key alt+t
sleep 0.3
xdotool key k
wait "$kvizor_pid" || status=$?
kvizor_pid=
grep -v 'XDG_RUNTIME_DIR' "$work/run.log" >&2 || true
grep -q 'left behind' "$work/run.log" && fail "processes were left behind when the program ended"
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "$test_name: passed"
