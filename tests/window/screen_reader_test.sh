#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a blind user hears: the real program on an X server of its own, on a session
# bus of its own with the accessibility bus, as a screen reader sees it.
# screen_reader_listener.py presses the keys and listens. Usage:
# screen_reader_test.sh KVIZOR-EXECUTABLE SCREENSHOT.png
set -euo pipefail

test_name=screen_reader_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=own_session_bus.sh
source "$here/own_session_bus.sh"

kvizor=$(realpath "$1")
screenshot=$(realpath -m "$2")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

start_x_server
start_accessibility_bus

mkdir "$work/run"
printf '1 cat ma\xe8ka\n' >"$work/run/slovnik.txt"
# The program speaks to the accessibility bus whether or not a screen reader has
# said it runs.
start_kvizor "$work/run" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for_window Kvizor >/dev/null || fail "no window \"Kvizor\" came up"

/usr/bin/python3 "$here/screen_reader_listener.py" || fail "a screen reader did not hear what the window shows"
quit_by_menu
echo "screen_reader_test: passed"
