#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a Wayland client of a headless weston: its window comes up,
# and its app_id is the name of the menu entry, so a dock shows the entry's icon for
# it. Usage: wayland_test.sh KVIZOR-EXECUTABLE DESKTOP-ENTRY
set -euo pipefail

kvizor=$(realpath "$1")
desktop_entry=$(realpath "$2")
for tool in weston; do
    command -v "$tool" >/dev/null || { echo "wayland_test: $tool is not installed" >&2; exit 1; }
done

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
weston_pid=
kvizor_pid=
cleanup() {
    private_env_in_test_shell || return 0
    [[ -n $kvizor_pid ]] && kill "$kvizor_pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    private_env_cleanup
}
trap cleanup EXIT
fail() {
    echo "wayland_test: $*" >&2
    exit 1
}

# The compositor's socket in the test's own runtime folder, under a name no other
# copy of the test shares: a client that finds no socket of that name fails rather
# than showing its window on another test's compositor.
export WAYLAND_DISPLAY=wayland-$(basename "$work")
setpriv --pdeathsig TERM weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
weston_listens() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || ! kill -0 "$weston_pid" 2>/dev/null; }
wait_until 30 weston_listens
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "weston did not start: $(cat "$work/weston.log")"

mkdir "$work/run"
printf '1 cat ma\xe8ka\n' >"$work/run/slovnik.txt"
# The protocol log shows what the program tells the compositor.
(cd "$work/run" && exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client ASAN_OPTIONS=detect_leaks=0 "$kvizor") \
    2>"$work/protocol.log" &
kvizor_pid=$!

# The window is up once its toplevel surface has been configured and given a buffer.
for _ in $(seq 150); do
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$work/protocol.log" && grep -q 'wl_surface@[0-9]*\.commit' "$work/protocol.log" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/protocol.log" && break
    kill -0 "$kvizor_pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/protocol.log")"
    sleep 0.1
done
grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/protocol.log" || fail "no window came up on weston"
title=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' "$work/protocol.log" | tail -n 1)
[[ $title == Kvizor ]] || fail "the window's title is \"$title\", not \"Kvizor\""

app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$work/protocol.log" | tail -n 1)
entry=$(basename "$desktop_entry" .desktop)
[[ $app_id == "$entry" ]] || fail "the app_id is \"$app_id\", not the menu entry's name \"$entry\""
echo "wayland_test: passed"
