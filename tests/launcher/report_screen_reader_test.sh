#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The report before a list's quiz as a screen reader finds it, in Slovak: the
# launcher on an X server and a session bus of the test's own, with the
# accessibility bus, opening a list with a pair left out under LANG=sk_SK.UTF-8.
# report_screen_reader.py reads the dialog over AT-SPI and presses Return; the quiz
# (a stand-in that records where it runs) then starts in the list's folder. Usage:
#   report_screen_reader_test.sh LAUNCHER
set -euo pipefail

test_name=report_screen_reader_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=../window/own_session_bus.sh
source "$here/../window/own_session_bus.sh"

launcher=$(realpath "$1")
# shellcheck source=../window/x_session.sh
source "$here/../window/x_session.sh"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

# shellcheck source=installed_launcher.sh
source "$here/installed_launcher.sh"
install_launcher "$launcher"

export HOME=$work/home
mkdir -p "$HOME/.config"
export XDG_CONFIG_HOME=$HOME/.config
printf 'english,slovak\ncat,mačka\ndog,\nice cream,zmrzlina\n' >"$work/zvierata.csv"

start_x_server
start_accessibility_bus

LANG=sk_SK.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KVIZOR_TEST_RECORD=$work/record \
    "$prefix/libexec/kvizor/kvizor-launcher" "$work/zvierata.csv" 2>"$work/launcher.log" &
launcher_pid=$!

/usr/bin/python3 "$here/report_screen_reader.py" || fail "a screen reader did not find the report ($(cat "$work/launcher.log"))"
status=0
wait "$launcher_pid" || status=$?
[[ $status -eq 0 ]] || fail "the launcher ended with status $status: $(cat "$work/launcher.log")"
[[ $(head -n 1 "$work/record" 2>/dev/null) == "$HOME/Documents/Kvizor/zvierata" ]] ||
    fail "Return did not start the quiz in the list's folder: $(head -n 1 "$work/record" 2>/dev/null)"
echo "report_screen_reader_test: passed"
