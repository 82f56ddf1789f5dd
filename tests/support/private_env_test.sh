#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The private world of a test outlives the jobs the test kills: a job started with &
# is a copy of the test's shell until it execs its program, and a signal that comes
# before makes that copy run the test's EXIT trap. Only the test's own shell removes
# the world, when it ends.
set -u
# shellcheck source=private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/private_env.sh"
touch "$work/mark"
failed=0
for signal in INT TERM HUP; do
    # (The copies' own complaints, which come before any redirection of the job's,
    # are of no interest here.)
    for _ in $(seq 20); do
        env --default-signal=INT sleep 5 &
        kill -s "$signal" $!
        wait $!
    done 2> /dev/null
    [ -e "$work/mark" ] || { echo "a job killed with SIG$signal before its exec took the test's files"; failed=1; touch "$work/mark"; }
done
world=$(dirname "$work")
# Its own end still cleans up.
bash -c 'source "$1"; echo "$work"' _ "$(dirname "${BASH_SOURCE[0]}")/private_env.sh" > "$work/child-world"
[ ! -e "$(dirname "$(cat "$work/child-world")")" ] || { echo "a test's world stays after its end"; failed=1; }
[ -d "$world" ] || { echo "the world is gone"; failed=1; }
exit $failed
