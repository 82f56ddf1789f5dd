#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-check under an address-space limit, on a dictionary whose one entry is too
# large to be read in it: it says that it ran out of memory and exits 2, the status
# of a dictionary it cannot pass.
# Usage: out_of_memory.sh CHECKER SANITIZED (SANITIZED 1: skipped, as AddressSanitizer
# reserves terabytes of address space and ends the process when an allocation fails).
set -u
checker=$1
if [ "$2" = 1 ]; then
    echo "skipped: the sanitizers' allocator cannot run under an address-space limit"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ printf '1 '; head -c 67108864 /dev/zero | tr '\0' x; printf ' y\n'; } > "$work/slovnik.txt"

prlimit --as=$((100 * 1024 * 1024)) -- "$checker" "$work/slovnik.txt" > "$work/stdout" 2> "$work/stderr"
status=$?
failed=0
[ "$status" = 2 ] || { echo "exit status $status, wanted 2"; failed=1; }
[ "$(cat "$work/stderr")" = "kvizor-check: out of memory" ] || { echo "standard error: $(head -c 300 "$work/stderr")"; failed=1; }
[ -s "$work/stdout" ] && { echo "standard output: $(head -c 300 "$work/stdout")"; failed=1; }
exit $failed
