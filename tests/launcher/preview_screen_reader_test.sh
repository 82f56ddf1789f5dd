#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window where a person decides how a list is read, as a screen reader finds it,
# in Slovak: the launcher on an X server and a session bus of the test's own, with
# the accessibility bus, opening a list none of whose lines it reads as pairs, which
# opens the window unasked. preview_screen_reader.py reads it over AT-SPI and presses
# Escape; the report that nothing can be asked follows, and Return closes it: no quiz.
# Usage:
#   preview_screen_reader_test.sh LAUNCHER
set -euo pipefail

test_name=preview_screen_reader_test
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
printf 'cat|mačka\ndog|pes\nice cream|zmrzlina\n' >"$work/zvierata.txt"

start_x_server
start_accessibility_bus

LANG=sk_SK.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KVIZOR_TEST_RECORD=$work/record \
    "$prefix/libexec/kvizor/kvizor-launcher" "$work/zvierata.txt" 2>"$work/launcher.log" &
launcher_pid=$!

/usr/bin/python3 "$here/preview_screen_reader.py" || fail "a screen reader did not find the choices ($(cat "$work/launcher.log"))"
status=0
wait "$launcher_pid" || status=$?
[[ $status -eq 2 ]] || fail "the launcher ended with status $status, not 2: $(cat "$work/launcher.log")"
[[ ! -e $work/record ]] || fail "a quiz started in $(cat "$work/record")"
echo "preview_screen_reader_test: passed"
