#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Each line of the driver's output reaches its file as soon as it is complete, not
# when a buffer fills or the driver ends: the driver is asked for a state line and
# then left waiting for more input, and the line must be in the file meanwhile.
set -u
driver=$1

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
printf '1 cat pes\n' > "$work/slovnik.txt"
mkfifo "$work/input"

(cd "$work" && exec "$driver") < "$work/input" > "$work/output" &
driver_pid=$!
exec 3> "$work/input"
printf 'FormCreate\nstate\n' >&3

failed=1
for _ in $(seq 200); do
    if grep -q '^state direction=1 ' "$work/output"; then
        failed=0
        break
    fi
    sleep 0.1
done
[ $failed = 0 ] || echo "no state line within 20 s while the driver waits for input"
exec 3>&-
wait "$driver_pid" || { echo "exit status $?"; failed=1; }
exit $failed
