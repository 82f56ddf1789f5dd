#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-driver's command line: --help prints the usage and exits 0; an unknown
# option or any other argument is a usage error on standard error, exit status 2,
# and no script is run.
# Usage: command_line.sh KVIZOR-DRIVER
set -u
driver=$1
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
failed=0

expect() {
    local want_status=$1 want_out=$2 want_err=$3
    shift 3
    "$driver" "$@" < /dev/null > out 2> err
    local status=$?
    [ "$status" = "$want_status" ] || { echo "$*: exit status $status, wanted $want_status"; failed=1; }
    [ "$(head -n 1 out)" = "$want_out" ] || { echo "$*: standard output began: $(head -n 1 out)"; failed=1; }
    [ "$(head -n 1 err)" = "$want_err" ] || { echo "$*: standard error began: $(head -n 1 err)"; failed=1; }
}

expect 0 "Usage: kvizor-driver < SCRIPT" "" --help
expect 0 "Usage: kvizor-driver < SCRIPT" "" -h
expect 2 "" "kvizor-driver: unknown option --frobnicate" --frobnicate
expect 2 "" "kvizor-driver: no arguments are taken: the script comes on standard input" script.txt
expect 2 "" "kvizor-driver: no arguments are taken: the script comes on standard input" -
expect 2 "" "kvizor-driver: no arguments are taken: the script comes on standard input" --help extra
exit $failed
