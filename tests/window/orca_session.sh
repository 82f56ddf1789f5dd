# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Orca, a real screen reader, for a test of what it says; sourced, not run, after
# own_session_bus.sh and x_session.sh, by a test that sets test_name. It starts the
# X server, the accessibility bus and Orca, which speaks through speech-dispatcher's
# dummy output and writes what it says to its debug file; then
#   said TEXT         waits until Orca has said a line that holds TEXT
#   says_within TEXT TENTHS   whether it says one within that time
#   heard_so_far      only what Orca says from now on counts
#   spoken_since      what it has said since, a line each
# Exits 77 (skipped) where Orca is not installed or cannot have processes of its own.

command -v orca >/dev/null || { echo "$test_name: Orca is not installed"; exit 77; }

start_x_server
start_accessibility_bus
orca_pid=
trap 'private_env_in_test_shell && [[ -n $orca_pid ]] && kill "$orca_pid" 2>/dev/null; cleanup' EXIT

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
    { echo "$test_name: Orca needs processes of its own here: $(cat "$work/unshare.log")"; exit 77; }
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
