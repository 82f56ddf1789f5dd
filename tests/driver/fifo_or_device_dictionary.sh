#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A slovnik.txt that is a FIFO with no writer, or a link to /dev/zero, is refused at
# once: FormCreate prints its failure line within a bound and the driver goes on to
# the next command, instead of waiting for a writer or reading without end.
set -u
driver=$1

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failed=0
for kind in fifo endless; do
    rm -f "$work/slovnik.txt"
    case $kind in
        fifo) mkfifo "$work/slovnik.txt" ;;
        endless) ln -s /dev/zero "$work/slovnik.txt" ;;
    esac
    status=0
    output=$(cd "$work" && printf 'FormCreate\nstate\n' | timeout 20 "$driver") || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$kind: exit status $status (124: still waiting after 20 s)"
        failed=1
    elif [ "$(printf '%s\n' "$output" | head -n 1)" != 'failure 6 "I/O error 6."' ] ||
         ! printf '%s\n' "$output" | grep -q '^state direction=1 '; then
        echo "$kind: not the failure line, then the state:"
        printf '%s\n' "$output"
        failed=1
    fi
done
exit $failed
