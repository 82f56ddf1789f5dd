#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-import -o FILE --force ended by a signal at any moment of its run: FILE is the
# old file or the whole new one, never a part, and nothing of the tool's is left beside
# it. Each signal (SIGINT, SIGTERM, SIGHUP, SIGKILL) comes at ten moments spread over
# the length of a run, and once while the new file is being put on the disk (the
# preloaded SLOW-FSYNC library holds the tool there, and says when it is).
# Usage: signal_safety.sh KVIZOR-IMPORT SLOW-FSYNC
set -u
import=$1 slow_fsync=$2
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
mkdir out
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "word%d;slovo%d\n", i, i }' > list.csv
echo "1 old stary" > old.txt

"$import" -o new.txt list.csv 2> /dev/null
start=$(date +%s%N)
"$import" --force -o out/slovnik.txt list.csv 2> /dev/null
run_ns=$(($(date +%s%N) - start))

# A job started with & ignores SIGINT unless it is given its default action back.
failed=0
for signal in INT TERM HUP KILL; do
    for tenth in 0 1 2 3 4 5 6 7 8 9 writing; do
        cp old.txt out/slovnik.txt
        if [ "$tenth" = writing ]; then
            rm -f mark
            # The sanitizers' runtime need not come first when the library is preloaded.
            KVIZOR_TEST_FSYNC_MARK=$work/mark LD_PRELOAD=$slow_fsync ASAN_OPTIONS=verify_asan_link_order=0 \
                env --default-signal=INT "$import" --force -o out/slovnik.txt list.csv 2> /dev/null &
            pid=$!
            for _ in $(seq 2000); do [ -e mark ] && break; sleep 0.01; done
            [ -e mark ] || { echo "SIG$signal: the tool never came to its fsync"; failed=1; }
        else
            env --default-signal=INT "$import" --force -o out/slovnik.txt list.csv 2> /dev/null &
            pid=$!
            sleep "$(awk -v ns="$run_ns" -v t="$tenth" 'BEGIN { printf "%.4f", ns * t / 10 / 1e9 }')"
        fi
        kill -s "$signal" "$pid" 2> /dev/null
        wait "$pid" 2> /dev/null
        if ! cmp -s out/slovnik.txt old.txt && ! cmp -s out/slovnik.txt new.txt; then
            echo "SIG$signal at $tenth: slovnik.txt is neither the old file nor the new one"
            failed=1
        fi
        left=$(ls -A out | grep -v -x slovnik.txt)
        if [ -n "$left" ]; then
            echo "SIG$signal at $tenth: left beside it: $left"
            rm -f out/.slovnik.txt.*
            failed=1
        fi
    done
done
exit $failed
