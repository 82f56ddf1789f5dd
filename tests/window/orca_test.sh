#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What Orca, a real screen reader, says of the real program as a blind user works it
# by the keyboard: the question after a draw, the judgement after a check, and, away
# from the focus, the new direction and the start again after the menu's commands.
# Orca runs on an X server and a session bus of the test's own, speaking through
# speech-dispatcher's dummy output; what it says is read from its debug file.
# Skipped (77) where Orca is not installed. Usage: orca_test.sh KVIZOR-EXECUTABLE
set -euo pipefail

test_name=orca_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=own_session_bus.sh
source "$here/own_session_bus.sh"

kvizor=$(realpath "$1")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

# shellcheck source=orca_session.sh
source "$here/orca_session.sh"

# Opens a menu by its key ($1) until Orca says its first item ($2): on a busy machine
# the key can come while the last menu is still closing, and go nowhere. And when Orca
# is slow to answer for a key (the program then logs "keyEventError"), Qt hands the key
# to the focused widget itself, and the menu did not open: seen under the load of three
# copies of the suite at once. Each try waits long enough for a slow Orca to speak,
# and there are tries enough for a busy minute.
menu() {
    for _ in 1 2 3 4 5 6; do
        xdotool key "$1"
        says_within "$2" 100 && return 0
        xdotool key Escape
    done
    said "$2"
}

said "Screen reader on"

mkdir "$work/run"
printf '1 cat ma\xe8ka\n' >"$work/run/slovnik.txt"
start_kvizor "$work/run" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for_window Kvizor >/dev/null || fail "no window \"Kvizor\" came up"
said "Anglicky >> push button"

heard_so_far
xdotool key space
said "notification Otázka: cat"

xdotool key --delay 80 Tab Tab
said "Napíš preklad:"
xdotool type --delay 80 macka
heard_so_far
xdotool key --delay 80 Tab Tab
said "Skontrolovať odpoveď"
heard_so_far
xdotool key space
said "notification Nesprávne, správne je mačka"

heard_so_far
menu alt+p "Zo slovenčiny"
xdotool key z
said "notification Smer prekladu: Slovensky - Anglicky. Začína sa znovu"

heard_so_far
menu alt+t "Začni znovu"
xdotool key z
said "notification Začína sa znovu"

# The program is ended by the test's cleanup: under Orca the menu's keys go through
# the screen reader first, and quitting by them is the other window tests' to check.
echo "orca_test: passed"
