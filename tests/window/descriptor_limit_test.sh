#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program when it runs out of file descriptors, as when its limit is
# lowered while it runs (prlimit). Usage:
#   descriptor_limit_test.sh KVIZOR-EXECUTABLE SCREENSHOT.png
#
# A draw and a failed draw at the usual limit first (a missing dictionary), so that
# everything the program does once per run is done (under UndefinedBehaviorSanitizer
# the first check of each virtual call opens a pipe of its own); then, at a limit that leaves no
# descriptor free, a draw fails with "Too many open files." in a message box that is
# painted and closes with Enter; with the limit raised again the next draw works.
set -euo pipefail

kvizor=$(realpath "$1")
screenshot=$(realpath -m "$2")
test_name=descriptor_limit_test
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
command -v prlimit >/dev/null || fail "prlimit is not installed"
start_x_server

# How many pixels of the question line are darker than its button face: the word.
question_pixels() { count_pixels $((X + 120)) $((Y + top + 48)) 100 23 dark; }
question_shows() { (($(question_pixels) > 20)); }
question_empty() { (($(question_pixels) == 0)); }

# The message box, painted: its window is on the screen with the stop icon in it.
box_painted() {
    local id
    id=$(xdotool search --onlyvisible --name '^kvizor$' 2>/dev/null | head -n 1) || return 1
    [[ -n $id ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/BOX_/')"
    (($(count_pixels "$BOX_X" "$BOX_Y" "$BOX_WIDTH" "$BOX_HEIGHT" red) > 20))
}
box_gone() { ! visible_window_named kvizor; }

run=$work/run
mkdir "$run"
printf '1 cat ma\xe8ka\n' >"$run/slovnik.txt"
start_kvizor "$run"
window=$(wait_for_window Kvizor) || fail "no window \"Kvizor\" came up"
eval "$(xdotool getwindowgeometry --shell "$window")"
until_screen picture_top_below "$X" "$Y" || fail "no background picture below the menu bar"
button1() { echo $((X + 72)) $((Y + top + 60)); }
button2() { echo $((X + 72)) $((Y + top + 140)); }

# ---- At the usual limit -----------------------------------------------------------
xdotool mousemove $(button1) click 1
until_screen question_shows || fail "the first draw showed no question"
xdotool mousemove $(button2) click 1
mv "$run/slovnik.txt" "$run/away.txt"
xdotool mousemove $(button1) click 1
until_screen box_painted || fail "no message box for the missing dictionary"
xdotool key Return
until_screen box_gone || fail "Enter did not close the box for the missing dictionary"
mv "$run/away.txt" "$run/slovnik.txt"

# ---- No descriptor free -----------------------------------------------------------
# The limit is the lowest descriptor number not in use, so nothing more can be opened.
free=0
while [[ -e /proc/$kvizor_pid/fd/$free ]]; do free=$((free + 1)); done
hard=$(prlimit --pid "$kvizor_pid" --nofile --noheadings --output HARD)
soft=$(prlimit --pid "$kvizor_pid" --nofile --noheadings --output SOFT)
prlimit --pid "$kvizor_pid" --nofile="$free:$hard"
xdotool mousemove $(button1) click 1
until_screen box_painted || fail "the box for \"Too many open files\" was not painted"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
xdotool key Return
until_screen box_gone || fail "Enter did not close the box for \"Too many open files\""
until_screen question_empty || fail "the failed draw left the question line as it was"

# ---- Descriptors free again -------------------------------------------------------
prlimit --pid "$kvizor_pid" --nofile="$soft:$hard"
xdotool mousemove $(button1) click 1
until_screen question_shows || fail "the draw after the limit was raised showed no question"
box_gone || fail "a message box came up after the limit was raised"
quit_by_menu
echo "descriptor_limit_test: passed"
