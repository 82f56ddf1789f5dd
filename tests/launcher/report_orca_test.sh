#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What Orca, a real screen reader, says of the report before a list's quiz: its body
# once, not twice, and Details as a button that opens and shuts, not a check box. The
# launcher opens a list with a pair left out on an X server and a session bus of the
# test's own, Orca speaking through speech-dispatcher's dummy output. Skipped (77)
# where Orca is not installed. Usage: report_orca_test.sh LAUNCHER SAMPLE
set -euo pipefail

test_name=report_orca_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=../window/own_session_bus.sh
source "$here/../window/own_session_bus.sh"

launcher=$(realpath "$1")
sample=$(realpath "$2")
# shellcheck source=../window/x_session.sh
source "$here/../window/x_session.sh"
# shellcheck source=../window/orca_session.sh
source "$here/../window/orca_session.sh"
# shellcheck source=installed_launcher.sh
source "$here/installed_launcher.sh"
install_launcher "$launcher" "$sample"

printf 'english,slovak\ncat,mačka\ndog,\nice cream,zmrzlina\n' >"$work/zvierata.csv"
said "Screen reader on"

heard_so_far
LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KVIZOR_TEST_RECORD=$work/record \
    "$prefix/libexec/kvizor/kvizor-launcher" "$work/zvierata.csv" 2>"$work/launcher.log" &
kvizor_pid=$!
said "Start the quiz"
# Orca has read the box: its body once.
said "In the quiz: 2 pairs"
times=$(spoken_since | grep -cF "In the quiz: 2 pairs" || true)
[[ $times -eq 1 ]] || { spoken_since >&2; fail "Orca read the body $times times"; }

# Details, reached by the keyboard: a button that is shut, then open.
heard_so_far
for _ in 1 2 3 4 5 6; do
    xdotool key Tab
    says_within "Details" 80 && break
done
says_within "Details" 100 || true
details=$(spoken_since | grep -F "Details" | tail -n 1 || true)
[[ $details == *"push button"* && $details != *"check box"* ]] || fail "Orca called Details: $details"
[[ $details == *collapsed* ]] || fail "Orca did not say Details is shut: $details"
# Opened, it says so when the focus comes back to it. (Qt 6.4's AT-SPI bridge sends no
# event for the change itself, so Orca says nothing while the focus stays.)
xdotool key space
heard_so_far
xdotool key shift+Tab
says_within "push button" 80 || true
heard_so_far
xdotool key Tab
says_within "Details" 100 || true
details=$(spoken_since | grep -F "Details" | tail -n 1 || true)
[[ $details == *expanded* ]] || fail "Orca did not say Details is open: $details"

echo "report_orca_test: passed"
