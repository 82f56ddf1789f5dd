#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The chooser, as a screen reader finds it, in Slovak: the launcher started as from
# the menu (no list) on an X server and a session bus of the test's own, with the
# accessibility bus, over a Kvizor folder with the sample and two lists, one
# practised last. chooser_screen_reader.py reads the chooser over AT-SPI and moves
# to the second list with the keyboard, Return starts it; the quiz (a stand-in that
# records where it runs) then starts in that list's folder. Usage:
#   chooser_screen_reader_test.sh LAUNCHER SAMPLE
set -euo pipefail

test_name=chooser_screen_reader_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=../window/own_session_bus.sh
source "$here/../window/own_session_bus.sh"

launcher=$(realpath "$1")
sample=$(realpath "$2")
# shellcheck source=../window/x_session.sh
source "$here/../window/x_session.sh"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

# shellcheck source=installed_launcher.sh
source "$here/installed_launcher.sh"
install_launcher "$launcher" "$sample"

export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_STATE_HOME=$HOME/.local/state XDG_DATA_HOME=$HOME/.local/share
user=$HOME/Documents/Kvizor
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME/kvizor" "$user/zvierata" "$user/farby"
cp "$sample" "$user/slovnik.txt"
printf '1 cat ma\xe8ka\n2 dog pes\n3 horse k\xf4\xf2\n' >"$user/zvierata/slovnik.txt"
printf '1 red \xe8erven\xe1\n' >"$user/farby/slovnik.txt"
# zvierata practised last, the sample the day before, farby never.
printf '{"%s":"2027-01-03T09:00:00.000Z","%s":"2027-01-04T09:00:00.000Z"}' "$user" "$user/zvierata" \
    >"$XDG_STATE_HOME/kvizor/opened-lists.json"

start_x_server
start_accessibility_bus

LANG=sk_SK.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KVIZOR_TEST_RECORD=$work/record \
    "$prefix/libexec/kvizor/kvizor-launcher" 2>"$work/launcher.log" &
launcher_pid=$!

/usr/bin/python3 "$here/chooser_screen_reader.py" || fail "a screen reader did not find the chooser as it should ($(cat "$work/launcher.log"))"
status=0
wait "$launcher_pid" || status=$?
[[ $status -eq 0 ]] || fail "the launcher ended with status $status: $(cat "$work/launcher.log")"
[[ $(head -n 1 "$work/record" 2>/dev/null) == "$user" ]] ||
    fail "Down and Return did not start the second list, the sample, in its folder: $(head -n 1 "$work/record" 2>/dev/null)"
echo "chooser_screen_reader_test: passed"
