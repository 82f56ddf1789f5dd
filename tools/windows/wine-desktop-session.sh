# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by a bash script that shows Windows programs' windows: a session of its own
# in a new folder under TMPDIR, for one run, so that copies run side by side.
#
#   source tools/windows/wine-desktop-session.sh
#   start_wine_desktop_session NAME [--desktop] LOCALE
#
# makes a world of the run's own (tests/support/private_env.sh: the folder $work in
# kvizor-NAME.XXXXXX, with HOME, TMPDIR and the runtime folder beside it), starts an
# X server on a display no one else uses (Xvfb -displayfd) and exports DISPLAY, makes
# a wine prefix in $work/prefix
# (tools/windows/wine-prefix, with --desktop wine's virtual desktop) and exports
# WINEPREFIX and the rest of wine's settings, and starts the prefix's server and
# services for the whole run in LOCALE (wine's fonts follow the code page of the
# session's processes, and a service started by a command in $(...) would hold its
# pipe). $wine is wine's 64-bit loader. At the end, and when the script is stopped,
# everything goes: the programs, the server, the X server and the folder.

wine_desktop_session_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine=/usr/lib/wine/wine64
work=
wine_desktop_xvfb=

stop_wine_desktop_session() {
    private_env_in_test_shell || return 0
    if [ -n "$work" ]; then "$wine_desktop_session_tools/wine-stop" "$work/prefix"; fi
    if [ -n "$wine_desktop_xvfb" ]; then kill "$wine_desktop_xvfb" 2> /dev/null || true; fi
    if [ -n "$work" ]; then private_env_cleanup; fi
}

start_wine_desktop_session() {
    local name=$1 desktop=
    shift
    if [ "${1:-}" = --desktop ]; then
        desktop=--desktop
        shift
    fi
    local locale=$1
    test_name=${test_name:-$name}
    # shellcheck source=../../tests/support/private_env.sh
    source "$wine_desktop_session_tools/../../tests/support/private_env.sh"
    trap stop_wine_desktop_session EXIT
    # Stopped by ctest's timeout or by hand: the same cleaning up.
    trap 'exit 1' INT TERM HUP

    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    wine_desktop_xvfb=$!
    exec 3>&-
    local _
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(cat "$work/display")

    "$wine_desktop_session_tools/wine-prefix" $desktop "$work/prefix"
    export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
    env LC_ALL="$locale" "$wine_desktop_session_tools/wine-start" "$work/prefix"
}
