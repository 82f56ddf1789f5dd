#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# window_test.sh KVIZOR.EXE PROBE.EXE SCREENSHOT_FOLDER VERSION
#
# The Windows window under wine, on an X server of its own, read and driven from a
# second program (the probe) as a screen reader reads it, and from the keyboard
# where no other program can reach (the menus): the controls' places and texts, the
# painting order, a draw and a right and a wrong answer by the screen's pixels, the
# keyboard, the menus, the failure boxes, the scroll bars, the texts under another
# system code page and the layout on a denser screen; and the program's version and
# icon. A prefix of its own in a
# private folder, so that copies of this test run side by side. The screenshots are
# left in SCREENSHOT_FOLDER to be looked at.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: window_test.sh KVIZOR.EXE PROBE.EXE SCREENSHOT_FOLDER VERSION" >&2; exit 2; }
kvizor=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
version=$4
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$shots"

# The program on a Slovak desktop, whose ANSI code page is 1250 (LC_ALL, through env:
# the Slovak locale need not be generated on this machine for wine to take its code
# page, and this shell need not switch to it). Wine's virtual desktop draws the
# frames itself, pixel for pixel the same anywhere.
program_locale=sk_SK.UTF-8
source "$source_dir/tools/windows/wine-desktop-session.sh"
start_wine_desktop_session window-test --desktop "$program_locale"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect() {  # expect WHAT EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then fail "$1: expected \"$2\", got \"$3\""; fi
}
# The probe in the program's locale (the wine session's fonts follow the code
# page of its processes), its arguments in hexadecimal UTF-8, which no locale changes.
ask() {
    local command=$1 argument
    local -a hex=()
    shift
    for argument in "$@"; do hex+=("$(printf '%s' "$argument" | od -An -v -tx1 | tr -d ' \n')"); done
    env LC_ALL="$program_locale" "$wine" "$probe" --hex "$command" "${hex[@]}"
}

program_pid=
# start FOLDER [LOCALE]: the program in FOLDER, its exit status to FOLDER/status.
start() {
    (cd "$1" && { env LC_ALL="${2:-$program_locale}" "$wine" "$kvizor"; echo $? > status; }) &
    program_pid=$!
}
# finish FOLDER: waits for the program to end, and says how it ended.
finish() {
    wait "$program_pid" || true
    cat "$1/status"
}
close_program() {
    xdotool key alt+F4
    ask wait-gone || fail "the window did not close"
}
screenshot() {  # screenshot NAME: the whole screen, kept as NAME.png
    import -window root "$shots/$1.png"
}
# pixel SHOT X Y: the colour at a point of the form, as "R,G,B".
form_x=0
form_y=0
pixel() {
    convert "$shots/$1.png" -format "%[fx:int(255*p{$((form_x + $2)),$((form_y + $3))}.r+0.5)],%[fx:int(255*p{$((form_x + $2)),$((form_y + $3))}.g+0.5)],%[fx:int(255*p{$((form_x + $2)),$((form_y + $3))}.b+0.5)]" info:
}
# count SHOT RECT COLOUR: how many pixels of the colour the screen rectangle "X Y W H" holds.
count() {
    read -r x y w h <<< "$2"
    convert "$shots/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
dictionary() {  # dictionary FOLDER BYTES: a folder holding slovnik.txt of those bytes
    mkdir -p "$1"
    printf '%b' "$2" > "$1/slovnik.txt"
}

# --- The layout: every control where it was laid out, with its start text. --------
# The labels size themselves to their text in the desktop's faces: wine's own MS Sans
# Serif and Liberation Serif for Times New Roman, which differ from the faces the
# layout was measured in by at most a pixel.
dictionary "$work/cat" '1 cat ma\xe8ka\n'
start "$work/cat"
expect "the window's place and size" "200 107 449 264 Kvizor" "$(ask window)"

# The program's version resource and its icon.
mapfile -t resources < <(ask resources "$(env LC_ALL="$program_locale" winepath -w "$kvizor" 2> /dev/null)")
expect "the product's name" Kvizor "${resources[0]:-}"
expect "the file's version" "$version" "${resources[1]:-}"
[ "${resources[2]:-0}" -ge 1 ] || fail "the program holds no icon"

expected_layout='Image2 KvizorPicture -64 -128 505 337
Bevel2 KvizorBevel 16 24 241 153
Shape1 KvizorShape 24 32 225 137
Label1 Static 120 128 5 23
Label7 Static 120 48 5 23
Label9 Static 40 88 72 13 Napíš preklad: 
Shape2 KvizorShape 280 32 137 137
Label3 Static 296 80 106 13 Správne odpovede: 0 
Label4 Static 296 96 99 13 Chybné odpovede: 0
Label5 Static 296 136 86 13 Úspešnosť: 100 %
Label6 Static 296 120 74 13 Chybovosť: 0 %
Label2 Static 296 56 69 13 Číslo otázky: 1
Label8 Static 296 40 98 13 Anglicky - Slovensky
Bevel1 KvizorBevel 272 24 153 153
Button1 Button 32 48 81 25 Anglicky >>
Button2 Button 32 128 81 25 Slovensky >>
Memo1 Edit 120 80 113 33'
actual_layout=$(ask controls)
compare_layout() {  # compare_layout EXPECTED ACTUAL WHAT
    local expected_line actual_line
    local -a e a
    while IFS= read -r expected_line && IFS= read -r actual_line <&4; do
        read -r -a e <<< "$expected_line"
        read -r -a a <<< "$actual_line"
        local name=${e[0]}
        local text_expected=${expected_line#* * * * * * }
        local text_actual=${actual_line#* * * * * * }
        [ "${#e[@]}" -gt 6 ] || text_expected=""
        [ "${#a[@]}" -gt 6 ] || text_actual=""
        if [ "${a[0]}" != "$name" ] || [ "${a[1]}" != "${e[1]}" ]; then
            fail "$3: expected $name of class ${e[1]}, got ${a[0]} of class ${a[1]}"
            continue
        fi
        if [ "${a[2]}" != "${e[2]}" ] || [ "${a[3]}" != "${e[3]}" ]; then
            fail "$3: $name at ${a[2]},${a[3]}, not at ${e[2]},${e[3]}"
        fi
        local slack=0
        [ "${e[1]}" = Static ] && slack=1
        for i in 4 5; do
            local difference=$((a[i] - e[i]))
            if [ "${difference#-}" -gt "$slack" ]; then
                fail "$3: $name is ${a[4]} x ${a[5]}, not ${e[4]} x ${e[5]}"
                break
            fi
        done
        # The texts with their trailing blanks.
        if [ "$text_actual" != "$text_expected" ]; then
            fail "$3: $name shows \"$text_actual\", not \"$text_expected\""
        fi
    done < <(printf '%s\n' "$1") 4< <(printf '%s\n' "$2")
    [ "$(printf '%s\n' "$1" | wc -l)" -eq "$(printf '%s\n' "$2" | wc -l)" ] ||
        fail "$3: $(printf '%s\n' "$2" | wc -l) controls, not $(printf '%s\n' "$1" | wc -l)"
}
compare_layout "$expected_layout" "$actual_layout" "the layout at start"

# The painting order: what is painted later lies higher among the siblings, the
# buttons and the answer box on top of all, in their tab order.
expect "the painting order (top first)" \
    "Button1 Button2 Memo1 Bevel1 Label8 Label2 Label6 Label5 Label4 Label3 Shape2 Label9 Label7 Label1 Shape1 Bevel2 Image2" \
    "$(ask stack)"
expect "the focus at start" Button1 "$(ask focus)"
expect "the scroll bars at the window's own size" none "$(ask scroll-bars)"

read -r form_x form_y <<< "$(ask origin)"
screenshot start
face=$(pixel start 200 160)  # inside the question panel: the button face
[ "$face" != "$(pixel start 200 10)" ] || fail "the question panel is the picture's colour $face"
expect "the question panel's outline" "0,0,0" "$(pixel start 24 100)"
expect "the score panel's outline" "0,0,0" "$(pixel start 416 100)"
expect "the score panel inside" "$face" "$(pixel start 350 160)"
# The picture between the bevel and its panel: the background shows there, neither
# the face nor a line.
# The picture where no control lies: the part of assets/background.png the form
# shows, pixel for pixel, unflipped (its compiled copy is blue, green, red, a fourth
# byte, row by row from the top).
shown_picture=$source_dir/assets/background-shown.bgrx
picture_pixel() { od -An -tu1 -j $((($2 * 441 + $1) * 4)) -N3 "$shown_picture" | awk '{ print $3 "," $2 "," $1 }'; }
for point in "8 8" "20 100" "264 100" "8 200" "440 208" "300 190"; do
    read -r x y <<< "$point"
    expect "the background picture at $x,$y" "$(picture_pixel "$x" "$y")" "$(pixel start "$x" "$y")"
done

# --- A draw, a right answer in lime and a wrong one in red. -----------------------
ask click Button1
ask wait-text Label7 " cat" || fail "the draw showed no question"
expect "the question number" "Číslo otázky: 1" "$(ask text Label2)"
ask type Memo1 "mačka"
ask wait-text Memo1 "mačka" || fail "the answer was not typed"
ask click Button2
ask wait-text Label3 "Správne odpovede: 1" || fail "the right answer was not counted"
# A right answer is shown after a blank, as the question is.
expect "the expected answer" " mačka" "$(ask text Label1)"
screenshot right-answer
feedback=$(ask screen-rect Label1)
[ "$(count right-answer "$feedback" 'rgb(0,255,0)')" -gt 20 ] || fail "the right answer is not shown in lime"
expect "red pixels of a right answer" 0 "$(count right-answer "$feedback" 'rgb(255,0,0)')"
expect "the success rate" "Úspešnosť: 100 %" "$(ask text Label5)"

ask click Button1
ask wait-text Label2 "Číslo otázky: 2" || fail "the second draw was not counted"
ask type Memo1 "pes"
ask click Button2
ask wait-text Label4 "Chybné odpovede: 1" || fail "the wrong answer was not counted"
screenshot wrong-answer
feedback=$(ask screen-rect Label1)
[ "$(count wrong-answer "$feedback" 'rgb(255,0,0)')" -gt 20 ] || fail "the wrong answer is not shown in red"
expect "lime pixels of a wrong answer" 0 "$(count wrong-answer "$feedback" 'rgb(0,255,0)')"
expect "the error rate" "Chybovosť: 50 %" "$(ask text Label6)"

# --- The keyboard: the tab order, the arrows, Enter on a button and in the box. ---
ask wait-focus Button2 || fail "the check button did not keep the focus it was clicked into"
# Each key, and where the focus goes: round the tab order both ways, and the arrows
# on a button along the same order.
for step in "Tab Memo1" "Tab Button1" "Tab Button2" "shift+Tab Button1" "shift+Tab Memo1" "shift+Tab Button2" \
    "Right Memo1" "shift+Tab Button2" "Left Button1" "Down Button2" "Up Button1"; do
    read -r key focus <<< "$step"
    xdotool key "$key"
    ask wait-focus "$focus" || fail "$key did not move the focus to $focus"
done
xdotool key Return
ask wait-text Label2 "Číslo otázky: 3" || fail "Enter on the draw button did not draw"
expect "Enter on a button stays on it" Button1 "$(ask focus)"
xdotool key Tab Tab
ask wait-focus Memo1 || fail "Tab did not reach the answer box"
xdotool type --delay 20 "ab"
xdotool key Return
xdotool type --delay 20 "c"
ask wait-text Memo1 $'ab\r\nc' || fail "Enter in the answer box is no line break: $(ask text Memo1)"
xdotool key Escape
expect "Escape in the answer box" Memo1 "$(ask focus)"
expect "the window after Escape" shown "$(ask shown)"

# --- The menus by their access keys. ----------------------------------------------
xdotool key alt+p z
ask wait-text Label8 "Slovensky - Anglicky" || fail "Alt+P Z did not choose Zo slovenčiny"
expect "the draw button from Slovak" "Slovensky >>" "$(ask text Button1)"
expect "the check button from Slovak" "Anglicky >>" "$(ask text Button2)"
expect "the counts after a change of direction" "Chybné odpovede: 0" "$(ask text Label4)"
expect "the answer box after a change of direction" "" "$(ask text Memo1)"
ask click Button1
ask wait-text Label7 " mačka" || fail "from Slovak the question is not the Slovak word"
xdotool key alt+t z
ask wait-text Label7 "" || fail "Alt+T Z did not start again"
expect "the direction after starting again" "Slovensky - Anglicky" "$(ask text Label8)"
xdotool key alt+p d
ask wait-text Label8 "Anglicky - Slovensky" || fail "Alt+P D did not choose Do slovensčiny"
expect "the draw button to Slovak" "Anglicky >>" "$(ask text Button1)"

# --- Scroll bars only where the window is smaller than the form. ------------------
ask resize 300 200
for _ in $(seq 100); do [ "$(ask scroll-bars)" = "horizontal vertical" ] && break; sleep 0.05; done
expect "the scroll bars of a small window" "horizontal vertical" "$(ask scroll-bars)"
# Scrolled to the ends, the form's bottom-right corner meets the client area's.
ask scroll-to-end
for _ in $(seq 100); do read -r client_width client_height form_left form_top <<< "$(ask scrolled)"
    [ "$form_left" -lt 0 ] && [ "$form_top" -lt 0 ] && break; sleep 0.05; done
expect "the form scrolled to its ends" "$((client_width - 441)) $((client_height - 209))" "$form_left $form_top"
ask resize 700 500
for _ in $(seq 100); do [ "$(ask scroll-bars)" = none ] && break; sleep 0.05; done
expect "the scroll bars of a large window" none "$(ask scroll-bars)"
read -r form_x form_y <<< "$(ask origin)"
screenshot large-window
expect "the window beyond the form" "$face" "$(pixel large-window 600 300)"

# "Koniec" ends the program, as closing the window does, with exit status 0.
xdotool key alt+t k
ask wait-gone || fail "Alt+T K did not end the program"
expect "the exit status after Koniec" 0 "$(finish "$work/cat")"

# --- A long question, and what covers it. -----------------------------------------
long='a question long enough to reach past both areas'
dictionary "$work/long" "1 $long word\n"
start "$work/long"
ask click Button1
ask wait-text Label7 " $long" || fail "the long question was not shown"
read -r form_x form_y <<< "$(ask origin)"
screenshot long-question
read -r _ _ question_width _ <<< "$(ask screen-rect Label7)"
[ $((120 + question_width)) -gt 430 ] || fail "the long question is only $question_width wide"
row=49  # the label's top rows, above its letters
# Over the question panel's outline and the margin the label lies on top; the score
# bevel's line and the score panel, painted after it, cover it; right of the bevel it
# shows again.
expect "the long question over the question panel's outline" "$face" "$(pixel long-question 248 $row)"
expect "the long question over the margin" "$face" "$(pixel long-question 260 $row)"
[ "$(pixel long-question 272 $row)" != "$face" ] || fail "the score bevel's line does not cover the long question"
expect "the score panel's outline over the long question" "0,0,0" "$(pixel long-question 280 $row)"
expect "the margin of the score area under the long question" "$face" "$(pixel long-question 276 $row)"
expect "the long question right of the score bevel" "$face" "$(pixel long-question 432 $row)"
close_program
finish "$work/long" > /dev/null

# A word longer than any screen shows is shown cut, its last character an ellipsis;
# the quiz still judges the whole word.
huge=$(printf 'x%.0s' $(seq 5000))
dictionary "$work/huge" "1 $huge slovo\n"
start "$work/huge"
ask click Button1
shown_question=" $(printf '%s' "$huge" | head -c 4094)…"
ask wait-text Label7 "$shown_question" || fail "the huge question is not shown cut to 4096 characters"
read -r _ _ question_width question_height <<< "$(ask screen-rect Label7)"
[ "$question_height" -lt 30 ] || fail "the huge question is $question_height high"
close_program
finish "$work/huge" > /dev/null

# --- What was typed is compared in code page 1250: a character it lacks is one "?"
# (a character beyond the 16-bit range too), and nothing "best fits" for it. --------
# answer_case NAME ENTRY TYPED COUNT: after typing TYPED for the entry's answer, the
# count (Label3 or Label4) that goes to 1.
answer_case() {
    dictionary "$work/$1" "$2"
    start "$work/$1"
    ask click Button1
    ask wait-text Label2 "Číslo otázky: 1" || fail "$1: no draw"
    ask type Memo1 "$3"
    ask wait-text Memo1 "$3" || fail "$1: \"$3\" was not typed"
    ask click Button2
    ask wait-text "$4" "$5" || fail "$1: \"$3\" was not judged as expected ($(ask text "$4"))"
    close_program
    finish "$work/$1" > /dev/null
}
answer_case "lacking-characters" '1 signs ??\n' 'ñ😀' Label3 "Správne odpovede: 1"
answer_case "no-best-fit" '1 letter n\n' 'ñ' Label4 "Chybné odpovede: 1"

# --- The failure boxes: the stop icon, the application's title, one OK. ----------
# failure_case NAME FOLDER MESSAGE: the box before the window at start, the window
# after it, and the same box at a draw, the focus back on the draw button after it.
failure_case() {
    start "$2"
    local box
    box=$(ask box)
    expect "$1 at start: the window behind the box" hidden "$(ask shown)"
    expect "$1 at start: the caption" kvizor "$(sed -n 1p <<< "$box")"
    expect "$1 at start: the message" "$3" "$(sed -n 2p <<< "$box")"
    expect "$1 at start: the buttons" OK "$(sed -n 3p <<< "$box")"
    local icon
    icon=$(sed -n 4p <<< "$box")
    if [ "$icon" = none ]; then
        fail "$1: the box has no icon"
    else
        screenshot "failure-$1"
        # The stop icon is a red disc.
        [ "$(count "failure-$1" "$icon" 'rgb(255,0,0)')" -gt 0 ] ||
            [ "$(convert "$shots/failure-$1.png" -crop "$(awk '{print $3"x"$4"+"$1"+"$2}' <<< "$icon")" +repage \
                -format '%[fx:int(255*mean.r-255*mean.g)]' info:)" -gt 40 ] || fail "$1: the box's icon is not the stop icon"
    fi
    ask close-box
    ask wait-no-box || fail "$1: the box did not close"
    expect "$1: the window after the box" "200 107 449 264 Kvizor" "$(ask window)"
    ask wait-focus Button1 || fail "$1: the focus is not on the draw button at start"
    ask click Button1
    box=$(ask box)
    expect "$1 at a draw: the message" "$3" "$(sed -n 2p <<< "$box")"
    ask close-box
    ask wait-no-box || fail "$1: the box of the draw did not close"
    ask wait-focus Button1 || fail "$1: the focus did not come back to the draw button"
    expect "$1: the question number after the failed draw" "Číslo otázky: 1" "$(ask text Label2)"
    close_program
    finish "$2" > /dev/null
}
mkdir -p "$work/missing"
failure_case missing "$work/missing" "File not found."
mkdir -p "$work/folder/slovnik.txt"
failure_case folder "$work/folder" "File access denied."
dictionary "$work/bad-number" '1 cat ma\xe8ka\nx dog pes\n'
failure_case bad-number "$work/bad-number" "Invalid numeric input."

# --- Under another system code page the texts are the same code page 1250 texts. --
start "$work/cat" C.UTF-8
ask controls > "$work/western-controls"
expect "the start texts under code page 1252" "$(cut -d' ' -f1,7- <<< "$expected_layout")" \
    "$(cut -d' ' -f1,7- "$work/western-controls")"
ask click Button1
ask wait-text Label7 " cat" || fail "no draw under code page 1252"
ask type Memo1 "mačka"
ask click Button2
ask wait-text Label3 "Správne odpovede: 1" || fail "under code page 1252 \"mačka\" was not judged right"
close_program
finish "$work/cat" > /dev/null

# --- On a denser screen the whole layout grows with it: 144 dots per inch is 1.5. --
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f > /dev/null 2>&1
"$source_dir/tools/windows/wine-stop" "$work/prefix"
env LC_ALL="$program_locale" "$source_dir/tools/windows/wine-start" "$work/prefix"
start "$work/cat"
expect "the window at 144 dots per inch" "300 161 674 396 Kvizor" "$(ask window)"
ask controls > "$work/dense-controls"
expect "the draw button at 144 dots per inch" "Button1 Button 48 72 122 38 Anglicky >>" "$(grep '^Button1 ' "$work/dense-controls")"
expect "the answer box at 144 dots per inch" "Memo1 Edit 180 120 170 50" "$(grep '^Memo1 ' "$work/dense-controls")"
expect "the score panel at 144 dots per inch" "Shape2 KvizorShape 420 48 206 206" "$(grep '^Shape2 ' "$work/dense-controls")"
read -r _ _ label_left label_top _ label_height _ <<< "$(grep '^Label8 ' "$work/dense-controls")"
expect "the direction line's place at 144 dots per inch" "444 60" "$label_left $label_top"
# The window's bitmap face has no size of one and a half times 13 pixels: the next
# smaller one, but larger than at 96 dots per inch.
[ "$label_height" -gt 13 ] || fail "the direction line is $label_height high at 144 dots per inch"
read -r form_x form_y <<< "$(ask origin)"
screenshot dense-screen
close_program
finish "$work/cat" > /dev/null

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed; the screenshots are in $shots" >&2
    exit 1
fi
echo "all checks passed; the screenshots are in $shots"
