#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-import --append holds FILE's advisory lock (flock) for its run: while another
# program holds it, the append waits, and then adds to FILE as that program left it.
# Eight appends at once all succeed, one after another, numbered on.
# Usage: append_lock.sh KVIZOR-IMPORT KVIZOR-CHECK
set -u
import=$1 check=$2
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
failed=0
printf 'cat;macka\ndog;pes\n' > words.csv

printf '1 old stary\n2 house dom\n' > slovnik.txt
exec 9< slovnik.txt
flock 9
"$import" --append -o slovnik.txt words.csv 2> err.txt &
pid=$!
# The append waits for the lock once the kernel lists it among a lock's waiters.
waits_for_lock() { grep -q "^[0-9]*: -> FLOCK  *ADVISORY  *WRITE  *$pid " /proc/locks; }
waits_or_ended() { waits_for_lock || ! kill -0 "$pid" 2> /dev/null; }
wait_until 60 waits_or_ended
waits_for_lock || { echo "the append did not wait for the lock: $(cat err.txt)"; failed=1; }
echo "3 late neskoro" >> slovnik.txt
flock -u 9
exec 9<&-
wait "$pid"
status=$?
[ "$status" = 0 ] || { echo "the append after the lock: exit status $status: $(cat err.txt)"; failed=1; }
expected=$'1 old stary\n2 house dom\n3 late neskoro\n4 cat macka\n5 dog pes'
[ "$(cat slovnik.txt)" = "$expected" ] || { echo "after the lock: $(cat slovnik.txt)"; failed=1; }

printf '1 old stary\n2 house dom\n' > slovnik.txt
pids=()
for i in 1 2 3 4 5 6 7 8; do
    printf 'cat%s;macka%s\ndog%s;pes%s\n' "$i" "$i" "$i" "$i" > "words$i.csv"
done
for i in 1 2 3 4 5 6 7 8; do
    "$import" --append -o slovnik.txt "words$i.csv" 2> "err$i.txt" &
    pids+=($!)
done
for i in 1 2 3 4 5 6 7 8; do
    wait "${pids[$((i - 1))]}" || { echo "append $i of 8: $(cat "err$i.txt")"; failed=1; }
done
[ "$(wc -l < slovnik.txt)" = 18 ] || { echo "eight appends at once: $(wc -l < slovnik.txt) lines, wanted 18"; failed=1; }
"$check" slovnik.txt > /dev/null || { echo "eight appends at once: the dictionary does not check clean"; failed=1; }
exit $failed
