# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the tests that run the real program on an X server share; sourced, not run.
# The caller sets test_name (for messages) and screenshot (where a failure's screen
# goes, if set), and calls start_x_server, then optionally start_window_manager.

for tool in Xvfb xdotool xprop xwininfo import convert setxkbmap; do
    command -v "$tool" >/dev/null || { echo "$test_name: $tool is not installed" >&2; exit 1; }
done

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
xvfb_pid=
wm_pid=
kvizor_pid=
accessibility_bus_pid=
cleanup() {
    private_env_in_test_shell || return 0
    [[ -n $kvizor_pid ]] && kill "$kvizor_pid" 2>/dev/null
    [[ -n $accessibility_bus_pid ]] && kill "$accessibility_bus_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    private_env_cleanup
}
trap cleanup EXIT

fail() {
    echo "$test_name: $*" >&2
    # What the X server said, so that a failure on a machine seen once can be read.
    if [[ -n $xvfb_pid ]]; then
        kill -0 "$xvfb_pid" 2>/dev/null || echo "$test_name: the X server ${DISPLAY:-} has ended" >&2
        [[ -s $work/xvfb.log ]] && sed "s/^/$test_name: Xvfb: /" "$work/xvfb.log" | tail -n 20 >&2
    fi
    if [[ -n ${screenshot:-} ]]; then
        mkdir -p "$(dirname "$screenshot")"
        import -window root "${screenshot%.png}-failure.png" 2>/dev/null || true
    fi
    exit 1
}

# Xvfb picks a free display and writes its number once it accepts connections. The
# screen is 1024 x 768 unless $1 gives its size. It ends with the test, also when a
# timeout kills the test before its cleanup can run; so do the window manager and the
# program, whose display it is.
# -noreset: by default an X server resets itself whenever its last client leaves, and a
# client that connects during the reset is refused ("unable to open display"; about 2
# in 1000 on a loaded machine, right after setxkbmap or xprop has left). The reset
# would also forget the keyboard layout set below.
start_x_server() {
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    # A Slovak keyboard, so that xdotool finds "č" and the other letters of the
    # answers on keys of their own. Without it, xdotool maps a spare key to the letter
    # for one key press and back, and the program may read the key after the map is
    # back: "mačka" arrives as "maka".
    setxkbmap -layout sk || fail "setxkbmap could not set a Slovak keyboard"
    # The X11 platform leaves one allocation of libdbus unfreed at exit (1 KiB), which
    # LeakSanitizer would turn into a failure of the run.
    export ASAN_OPTIONS=detect_leaks=0
}

# openbox, ready once it has announced itself on the root window.
# The accessibility bus on the test's own session bus (own_session_bus.sh), which the
# program and a screen reader find there; it ends with the test.
start_accessibility_bus() {
    local bus_launcher=/usr/libexec/at-spi-bus-launcher
    [[ -x $bus_launcher ]] || fail "at-spi2-core is not installed"
    "$bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
    accessibility_bus_pid=$!
}

start_window_manager() {
    command -v openbox >/dev/null || fail "openbox is not installed"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# The id of the visible window whose title is exactly $1, once there is one.
wait_for_window() {
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [[ $(xdotool getwindowname "$id") == "$1" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

visible_window_named() {
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == "$1" ]] && return 0
    done
    return 1
}

# Starts the program in folder $1, with the environment assignments that follow.
start_kvizor() {
    local folder=$1
    shift
    (cd "$folder" && exec env "$@" "$kvizor") &
    kvizor_pid=$!
}

# Whether a menu shows: a popup, that is a mapped window the window manager leaves
# alone (override-redirect). Not by its window type: after a screen reader has worked
# the menus, a menu's window has come up typed as a normal window.
menu_shows() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Opens a menu of the menu bar by its key ($1, e.g. alt+t) and waits until it shows. On
# a busy machine the key can come while the window is still taking the focus, and go
# nowhere: then it is pressed again.
open_menu() {
    for _ in 1 2 3; do
        xdotool key "$1"
        wait_until 10 menu_shows && return 0
    done
    fail "no menu opened on $1"
}

# Waits until the window $1 has the keyboard's focus, for keys meant for it.
wait_for_focus() {
    has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
    wait_until 30 has_focus "$1" || fail "the window $1 did not get the focus"
}

program_ended() { ! kill -0 "$kvizor_pid" 2>/dev/null; }

# Ends the program through its menu, Alt+T then K, and checks its exit status.
quit_by_menu() {
    open_menu alt+t
    xdotool key k
    local status=0
    wait_until 30 program_ended || fail "the program did not end on Koniec"
    wait "$kvizor_pid" || status=$?
    kvizor_pid=
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

shot() { import -window root "$work/screen.png"; }

# How many pixels of the screen's rectangle X Y W H are of the colour $5: lime, red,
# or dark (a text on the button face).
count_pixels() {
    convert "$work/screen.png" -crop "$3x$4+$1+$2" -depth 8 txt:- |
        awk -v want="$5" -F'[(),]' 'NR > 1 {
            r = $3 + 0; g = $4 + 0; b = $5 + 0
            if (want == "lime" && g > 200 && r < 60 && b < 60) n++
            if (want == "red" && r > 200 && g < 80 && b < 80) n++
            if (want == "dark" && r < 100 && g < 100 && b < 100) n++
        } END { print n + 0 }'
}

# Sets `top` to how many rows below the screen point X Y the background picture
# begins (its blue below the menu bar); fails while no picture shows there.
picture_top_below() {
    top=$(convert "$work/screen.png" -crop "1x80+$(($1 + 4))+$2" -depth 8 txt:- |
        awk -F'[(),: ]+' 'NR > 1 { r = $3 + 0; b = $5 + 0; if (b - r > 40) { print $2; exit } }')
    [[ -n $top ]]
}

# Retries "$@" on fresh screenshots for up to ten seconds: the program may be slow to
# paint under the sanitizers on a busy machine.
until_screen() {
    for _ in $(seq 50); do
        shot
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
