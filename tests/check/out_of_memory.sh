#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-check under an address-space limit, on a dictionary whose one entry is too
# large to be read in it: it says that it ran out of memory and exits 2, the status
# of a dictionary it cannot pass.
# Usage: out_of_memory.sh CHECKER SANITIZED (SANITIZED 1: skipped).
set -u
checker=$1
. "$(dirname "$0")/../support/address_space_limit.sh"
skip_if_sanitized "$2"

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
write_oversized_dictionary "$work/slovnik.txt"

prlimit --as=$address_space_limit -- "$checker" "$work/slovnik.txt" > "$work/stdout" 2> "$work/stderr"
status=$?
failed=0
[ "$status" = 2 ] || { echo "exit status $status, wanted 2"; failed=1; }
[ "$(cat "$work/stderr")" = "kvizor-check: out of memory" ] || { echo "standard error: $(head -c 300 "$work/stderr")"; failed=1; }
[ -s "$work/stdout" ] && { echo "standard output: $(head -c 300 "$work/stdout")"; failed=1; }
exit $failed
