#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a desktop as people have it: an X server with a window manager
# (openbox, which frames windows 1, 1, 20, 5 and reports it as _NET_FRAME_EXTENTS
# once the window is mapped). Usage:
#   desktop_person_test.sh KVIZOR-EXECUTABLE DESKTOP-ENTRY SCREENSHOT.png
#
# 1. The window's outer size, frame and title bar included, is the layout's 449 x 264
#    at 200, 107, and the background picture still begins right below the menu bar.
# 2. The window's WM_CLASS names the menu entry's StartupWMClass, so the desktop ties
#    the window to its entry.
set -euo pipefail

kvizor=$(realpath "$1")
desktop_entry=$(realpath "$2")
screenshot=$(realpath -m "$3")
test_name=desktop_person_test
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
start_x_server
start_window_manager

run=$work/run
mkdir "$run"
printf '1 cat ma\xe8ka\n' >"$run/slovnik.txt"
start_kvizor "$run"
window=$(wait_for_window Kvizor) || fail "no window \"Kvizor\" came up"

# The client's place and size, and the frame the window manager put round it.
outer_geometry() {
    local extents client_x client_y client_w client_h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    client_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
    client_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
    client_w=$(xwininfo -id "$window" | awk '/Width:/ { print $NF }')
    client_h=$(xwininfo -id "$window" | awk '/Height:/ { print $NF }')
    echo "$((client_x - left)) $((client_y - top)) $((client_w + left + right)) $((client_h + top + bottom))"
}

# ---- 1. The outer size under a window manager -------------------------------------
# The frame comes after the window shows; give the program time to answer it.
outer=
for _ in $(seq 100); do
    outer=$(outer_geometry) || outer=
    [[ $outer == "200 107 449 264" ]] && break
    sleep 0.1
done
[[ -n $outer ]] || fail "the window manager reported no frame for the window"
[[ $outer == "200 107 449 264" ]] ||
    fail "the framed window is at ${outer% * *}, size ${outer#* * }, not 200 107, size 449 264"

# The form begins where the background picture does, right below the menu bar (19
# pixels), so the client area holds the whole form.
read -r client_x client_y <<<"$(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')"
until_screen picture_top_below "$client_x" "$client_y" || fail "no background picture below the menu bar"
client_h=$(xwininfo -id "$window" | awk '/Height:/ { print $NF }')
((client_h - top >= 209)) || fail "the client area shows only $((client_h - top)) of the form's 209 rows"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"

# ---- 2. The window and its menu entry ---------------------------------------------
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $entry_class ]] || fail "$desktop_entry names no StartupWMClass"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
# WM_CLASS holds the instance, then the class, each quoted.
class=$(sed 's/^"[^"]*", "\([^"]*\)"$/\1/' <<<"$wm_class")
[[ $class == "$entry_class" ]] ||
    fail "WM_CLASS is $wm_class; its class is not the menu entry's StartupWMClass \"$entry_class\""

quit_by_menu
echo "desktop_person_test: passed"
