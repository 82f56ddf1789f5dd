#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The launcher under an address-space limit, on a list too large to be imported in
# it: it says the list is too large for the memory, starts no quiz, exits 2 and leaves
# no folder and nothing of its own behind.
# Usage: out_of_memory_test.sh LAUNCHER SANITIZED (SANITIZED 1: skipped).
set -u
launcher=$1
. "$(dirname "$0")/../support/address_space_limit.sh"
skip_if_sanitized "$2"

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
mkdir -p "$work/lists"
{ printf 'english,slovak\ncat,'; head -c 67108864 /dev/zero | tr '\0' x; printf '\n'; } > "$work/lists/words.csv"

failed=0
status=0
(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$HOME" LANG=C.UTF-8 KVIZOR_TEST_RECORD="$work/record" \
    prlimit --as=$address_space_limit -- timeout 60 "$launcher" "$work/lists/words.csv") > "$work/stdout" 2> "$work/stderr" ||
    status=$?
[ "$status" = 2 ] || { echo "exit status $status, wanted 2 ($(head -c 300 "$work/stderr"))"; failed=1; }
grep -q "too large for this computer's memory\|out of memory" "$work/stderr" ||
    { echo "standard error: $(head -c 300 "$work/stderr")"; failed=1; }
[ ! -e "$HOME/Documents" ] || { echo "left $(find "$HOME/Documents")"; failed=1; }
exit $failed
