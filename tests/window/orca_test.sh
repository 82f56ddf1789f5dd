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

command -v orca >/dev/null || { echo "orca_test: Orca is not installed"; exit 77; }
test_name=orca_test
here=$(dirname "$(realpath "$0")")
# shellcheck source=own_session_bus.sh
source "$here/own_session_bus.sh"

kvizor=$(realpath "$1")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

start_x_server
start_accessibility_bus
orca_pid=
trap '[[ -n $orca_pid ]] && kill "$orca_pid" 2>/dev/null; cleanup' EXIT

# Orca's settings and speech-dispatcher's in the test's own home: the dummy output
# module, so that nothing waits for a sound card; speech-dispatcher's socket in the
# test's own runtime folder, so that this Orca speaks through its own.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
# Orca will not start while another Orca of the same user runs (it looks for one by
# its name among all the user's processes), and with --replace it would end that one:
# another copy of this test's, or the screen reader of the user who runs the tests.
# So Orca runs in a process namespace of its own, where the only Orca it can see is
# itself, and which ends, speech-dispatcher and all, with it.
own_processes=(unshare --pid --fork --mount-proc --kill-child)
[[ $(id -u) -eq 0 ]] || own_processes=(unshare --map-current-user --pid --fork --mount-proc --kill-child)
"${own_processes[@]}" true 2>"$work/unshare.log" ||
    { echo "orca_test: Orca needs processes of its own here: $(cat "$work/unshare.log")"; exit 77; }
spoken=$work/orca-debug.txt
setpriv --pdeathsig TERM "${own_processes[@]}" orca --debug-file="$spoken" >"$work/orca.log" 2>&1 &
orca_pid=$!

# What Orca has said since heard_so_far, a line each.
from=0
spoken_since() { tail -n "+$((from + 1))" "$spoken" 2>/dev/null | grep -aF -- "SPEECH OUTPUT: '" || true; }
# Whether Orca says a line that holds $1 within $2 tenths of a second. Orca writes its
# debug file in blocks, so a line it has said may wait in its buffer until it writes
# more: a Shift pressed now and then, which the program does nothing with and Orca
# logs at length, brings it out.
says_within() {
    for i in $(seq "$2"); do
        spoken_since | grep -qF -- "$1" && return 0
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca has ended: $(tail -n 5 "$work/orca.log")"
        ((i % 20 == 0)) && xdotool key shift
        sleep 0.1
    done
    return 1
}
# Waits until Orca has said a line that holds $1.
said() {
    says_within "$1" 300 && return 0
    echo "$test_name: Orca said:" >&2
    spoken_since | sed "s/^.*SPEECH OUTPUT: /$test_name:   /" >&2
    fail "Orca did not say \"$1\""
}
# Only what Orca says from now on counts.
heard_so_far() { from=$(wc -l <"$spoken"); }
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
