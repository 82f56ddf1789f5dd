#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-import and kvizor-export under an address-space limit, on a list and a
# dictionary too large to be read in it: each says that it ran out of memory and
# exits 2, and the FILE that --force would replace is left as it was, with nothing of
# the tool's beside it.
# Usage: out_of_memory.sh KVIZOR-IMPORT KVIZOR-EXPORT SANITIZED (SANITIZED 1: skipped).
set -u
import=$1 export=$2
. "$(dirname "$0")/../support/address_space_limit.sh"
skip_if_sanitized "$3"

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
# A folder of the tools' own, beside the private home and runtime folders.
mkdir "$work/run" && cd "$work/run"
write_oversized_dictionary slovnik.txt
{ printf 'cat;'; head -c 67108864 /dev/zero | tr '\0' x; printf '\n'; } > words.csv

failed=0
expect_out_of_memory() {
    local name=$1 input=$2 program=$3
    echo "1 kept ostal" > out.txt
    prlimit --as=$address_space_limit -- "$program" --force -o out.txt "$input" > stdout 2> stderr
    local status=$?
    [ "$status" = 2 ] || { echo "$name: exit status $status, wanted 2"; failed=1; }
    [ "$(cat stderr)" = "$name: out of memory: nothing written" ] ||
        { echo "$name: standard error: $(head -c 300 stderr)"; failed=1; }
    [ -s stdout ] && { echo "$name: standard output: $(head -c 300 stdout)"; failed=1; }
    [ "$(cat out.txt)" = "1 kept ostal" ] || { echo "$name: out.txt changed"; failed=1; }
    [ -z "$(ls -A | grep -v -x -e slovnik.txt -e words.csv -e out.txt -e stdout -e stderr)" ] ||
        { echo "$name: left beside it: $(ls -A)"; failed=1; }
}
expect_out_of_memory kvizor-import words.csv "$import"
expect_out_of_memory kvizor-export slovnik.txt "$export"
exit $failed
