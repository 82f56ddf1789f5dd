#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-import and kvizor-export under a file size limit (`ulimit -f`) too small for
# what they write: each says "File too large" and exits 2, where SIGXFSZ would end it
# without a word; the FILE that --force would replace is left as it was, with nothing
# of the tool's beside it, and standard output on a file fails the same way.
# Usage: file_size_limit.sh KVIZOR-IMPORT KVIZOR-EXPORT
set -u
import=$(realpath "$1") export=$(realpath "$2")
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
printf '1 cat ma\xe8ka\n2 dog pes\n' > slovnik.txt
printf 'cat;mačka\ndog;pes\n' > words.csv

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# expect_too_large NAME ERROR -- PROGRAM ARGUMENTS...: ERROR is the line standard
# error must hold; the run's standard output goes to the file "stdout".
expect_too_large() {
    local name=$1 error=$2
    shift 3
    echo "1 kept ostal" > out.txt
    # Standard error through a pipe, which no file size limit bounds.
    (ulimit -f 0 && exec "$@" 2>&1 > stdout) | cat > stderr
    local status=${PIPESTATUS[0]}
    [ "$status" = 2 ] || fail "$name: exit status $status, wanted 2"
    grep -qxF -- "$error" stderr || fail "$name: standard error: $(head -c 300 stderr)"
    [ "$(cat out.txt)" = "1 kept ostal" ] || fail "$name: out.txt changed"
    [ -z "$(ls -A | grep -v -x -e slovnik.txt -e words.csv -e out.txt -e stdout -e stderr -e home -e xdg-runtime)" ] ||
        fail "$name: left beside it: $(ls -A)"
}
kept="out.txt: error: cannot write: File too large; the file is left as it was"
on_standard_output="standard output: error: cannot write: File too large"
expect_too_large "kvizor-import -o" "$kept" -- "$import" --force -o out.txt words.csv
expect_too_large "kvizor-export -o" "$kept" -- "$export" --force -o out.txt slovnik.txt
expect_too_large "kvizor-import to standard output" "$on_standard_output" -- "$import" words.csv
expect_too_large "kvizor-export to standard output" "$on_standard_output" -- "$export" slovnik.txt
[ "$failed" = 0 ] && echo "file size limit: all cases pass"
exit $failed
