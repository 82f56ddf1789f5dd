#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program as a person would: on an X server of its own (Xvfb, no window
# manager), with real mouse and keyboard input from xdotool, judging what shows on
# the screen. Usage: person_test.sh KVIZOR-EXECUTABLE SCREENSHOT.png
#
# 1. A folder with a one-entry dictionary: the window "Kvizor" opens at its place;
#    a draw by a click, the answer typed with a Slovak letter, a click on the check
#    button shows lime where the feedback line is; a draw by Enter, Tab to the answer
#    box and back, Enter to check; a wrong answer shows red. Koniec ends the program
#    with status 0. The window is saved as SCREENSHOT.
# 2. A folder without slovnik.txt: a message box comes up before the window; Enter
#    closes it and the window opens.
set -euo pipefail

kvizor=$(realpath "$1")
screenshot=$(realpath -m "$2")
test_name=person_test
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x_server

# ---- 1. A quiz run ---------------------------------------------------------------
run1=$work/run1
mkdir "$run1"
printf '1 cat ma\xe8ka\n' >"$run1/slovnik.txt"
start_kvizor "$run1"
window=$(wait_for_window Kvizor) || fail "no window \"Kvizor\" came up"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $X == 200 && $Y == 107 && $WIDTH == 449 && $HEIGHT == 264 ]] ||
    fail "the window is at $X,$Y ${WIDTH}x$HEIGHT, not 200,107 449x264"

# The form begins where the background picture does, below the menu bar.
until_screen picture_top_below "$X" "$Y" || fail "no background picture below the menu bar"
form_x=$X
form_y=$((Y + top))
at() { echo $((form_x + $1)) $((form_y + $2)); }
feedback_line() { echo $((form_x + 120)) $((form_y + 128)) 130 23; }
# The feedback line shows at least 20 pixels of colour $1, or with $1 = none, no lime.
feedback_shows() {
    if [[ $1 == none ]]; then
        (($(count_pixels $(feedback_line) lime) == 0))
    else
        (($(count_pixels $(feedback_line) "$1") > 20))
    fi
}

xdotool mousemove $(at 72 60) click 1          # Button1: draw
xdotool mousemove $(at 176 96) click 1         # the answer box
xdotool type --delay 50 'mačka'
xdotool mousemove $(at 72 140) click 1         # Button2: check
until_screen feedback_shows lime || fail "no lime answer after a right answer"
import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/window.png"

# The keyboard: the focus is on Button2 now; Left to Button1, Enter draws.
xdotool key Left Return
until_screen feedback_shows none || fail "Enter on Button1 did not draw"
xdotool key Tab Tab
xdotool type --delay 50 'mačka'
xdotool key Tab Tab Return                     # to Button1, Button2, and check
until_screen feedback_shows lime || fail "no lime answer after checking by keyboard"

xdotool key Left Return Tab Tab
xdotool type --delay 50 'macka'
xdotool key Tab Tab Return
until_screen feedback_shows red || fail "no red answer after a wrong answer"
quit_by_menu

mkdir -p "$(dirname "$screenshot")"
cp "$work/window.png" "$screenshot"

# ---- 2. No dictionary: the message box first -------------------------------------
run2=$work/run2
mkdir "$run2"
start_kvizor "$run2"
# The box bears the application's title, the executable's name.
box=$(wait_for_window kvizor) || fail "no message box \"kvizor\" came up"
! visible_window_named Kvizor || fail "the window showed before the message box was closed"
wait_for_focus "$box"
xdotool key Return
wait_for_window Kvizor >/dev/null || fail "the window did not open after the message box"
visible_window_named kvizor && fail "the message box is still there"
quit_by_menu
echo "person_test: passed"
