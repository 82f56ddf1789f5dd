# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A world of the test's own; sourced, not run, by every test script before it makes
# anything. Copies of the suite run side by side (ctest -j, other developers' builds
# on the same machine), from inside a desktop session, and under any TMPDIR: a
# relative one, one reached through a symbolic link, one deep enough that a socket's
# path would not fit. Afterwards:
#
#   work             a fresh, empty folder: an absolute path without symbolic links,
#                    as the programs see it (`pwd` in a child, /proc/PID/cwd); a
#                    relative TMPDIR would give a HOME the programs pass over as
#                    relative, and a linked one folders that compare unequal.
#   HOME             a folder beside $work, made, with XDG_CONFIG_HOME, XDG_DATA_HOME,
#                    XDG_CACHE_HOME and XDG_STATE_HOME in it (made too): nothing reads
#                    or writes the settings of the user who runs the suite (Orca's,
#                    speech-dispatcher's, user-dirs.dirs, fontconfig's cache).
#   XDG_RUNTIME_DIR  a folder of mode 700 whose path leaves room for the sockets made
#                    in it (108 bytes for a whole socket path): beside $work, or under
#                    /tmp when that is too deep.
#   TMPDIR           a folder beside $work, so that a program's temporary files are
#                    the test's own and go with it.
#   DISPLAY, WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS, XAUTHORITY
#                    unset: no window shows on the desktop the suite was started from,
#                    and nothing talks to its session bus or its screen reader. Start
#                    an X server (tests/window/x_session.sh), a compositor or a bus
#                    (tests/window/own_session_bus.sh) of the test's own.
#
# On exit private_env_cleanup removes them all. A test that sets an EXIT trap of
# its own calls private_env_cleanup from it, last.

# Sourced once a shell: x_session.sh and own_session_bus.sh source it too.
[[ -n ${private_env_made:-} ]] && return 0
private_env_made=1

# own_session_bus.sh makes the world before it runs the script again under a bus of
# its own, so that the bus and everything it starts live in it too; the second run
# takes the world over from its parent (and only from it: a program the test starts
# inherits the variables, not the world).
if [[ -n ${KVIZOR_TEST_WORLD_OWNER:-} && $KVIZOR_TEST_WORLD_OWNER == "$PPID" && -d ${KVIZOR_TEST_WORLD:-} ]]; then
    private_world=$KVIZOR_TEST_WORLD
    private_runtime=${KVIZOR_TEST_WORLD_RUNTIME:-}
else
    # The work folder, the home and the runtime folder side by side, so that the work
    # folder starts empty: a test may list what a program left in it. Checked before
    # it is used: were mktemp to fail, `cd ""` would stay where the test runs, and the
    # cleanup at exit would remove that folder.
    private_world=$(mktemp -d -t "kvizor-${test_name:-test}.XXXXXX") && [[ -d $private_world ]] ||
        { echo "no temporary folder (TMPDIR=${TMPDIR:-})" >&2; exit 1; }
    private_world=$(cd -P -- "$private_world" && pwd -P)
    mkdir "$private_world/work"
    # What the programs under test keep in TMPDIR is theirs alone too, and goes with
    # the test; and the path is absolute (wine refuses to start on a relative one).
    export TMPDIR=$private_world/tmp
    mkdir -m 700 "$TMPDIR"
    private_runtime=
    export HOME=$private_world/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    export XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    # The longest socket made in the runtime folder is speech-dispatcher's,
    # speech-dispatcher/speechd.sock: 29 bytes, and a little room to spare.
    if ((${#private_world} + 4 <= 72)); then
        export XDG_RUNTIME_DIR=$private_world/run
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    else
        private_runtime=$(mktemp -d /tmp/kvizor-run.XXXXXX) ||
            { rm -rf "$private_world"; echo "no runtime folder under /tmp" >&2; exit 1; }
        export XDG_RUNTIME_DIR=$private_runtime
    fi
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY
fi
work=$private_world/work
unset KVIZOR_TEST_WORLD KVIZOR_TEST_WORLD_OWNER KVIZOR_TEST_WORLD_RUNTIME

# The shell that made the world. A job started with & is a copy of this shell until
# it execs its program, and a signal that comes before (a test that kills the job at
# once: INT, TERM, HUP) makes that copy run the EXIT trap: a test's cleanup starts
# with `private_env_in_test_shell || return 0`, so that the copy neither removes the
# test's files nor stops its servers from under the rest of the test.
private_env_shell=$BASHPID
private_env_in_test_shell() { [[ $BASHPID == "$private_env_shell" ]]; }

private_env_cleanup() {
    private_env_in_test_shell || return 0
    # A test may have taken its own rights away from a folder of its files.
    chmod -R u+rwX "$private_world" 2>/dev/null
    rm -rf "$private_world"
    [[ -n $private_runtime ]] && rm -rf "$private_runtime"
    return 0
}
trap private_env_cleanup EXIT

# Hands the world to the script run again in place of this one (`exec`), which
# sources this file again; this run's EXIT trap would not run.
private_env_hand_over() {
    export KVIZOR_TEST_WORLD=$private_world KVIZOR_TEST_WORLD_OWNER=$$ KVIZOR_TEST_WORLD_RUNTIME=$private_runtime
    trap - EXIT
}

# Runs "$@" every tenth of a second until it succeeds, for at most $1 seconds;
# fails if it never does. For what a test waits for, in place of a fixed sleep.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for ((; tries > 0; tries--)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
