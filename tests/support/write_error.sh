#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A program whose standard output cannot be written must say so on standard error
# and exit with its own status, never as if it had succeeded: once with standard
# output on /dev/full (every write fails with ENOSPC), once with it closed (EBADF),
# once on a file under a file size limit of 0 (EFBIG, where SIGXFSZ would end it
# without a word).
# Usage: write_error.sh INPUT STATUS NAME PROGRAM [ARGUMENT...]; INPUT is fed to the
# program's standard input, NAME is how its messages begin.
set -u
input=$1
want_status=$2
name=$3
shift 3

failed=0
check() {
    local how=$1 message=$2 status=$3 stderr=$4
    if [ "$status" != "$want_status" ]; then
        echo "$how: exit status $status, wanted $want_status"
        failed=1
    fi
    if [ "$stderr" != "$name: write error: $message" ]; then
        echo "$how: standard error was: $stderr"
        failed=1
    fi
}

# shellcheck source=private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/private_env.sh"
cd "$work"

"$@" < "$input" > /dev/full 2> stderr
check "/dev/full" "No space left on device" $? "$(cat stderr)"
"$@" < "$input" >&- 2> stderr
check "standard output closed" "Bad file descriptor" $? "$(cat stderr)"
# Standard error through a pipe, which no file size limit bounds.
(ulimit -f 0 && exec "$@" < "$input" 2>&1 > limited) | cat > stderr
check "file size limit" "File too large" "${PIPESTATUS[0]}" "$(cat stderr)"
exit $failed
