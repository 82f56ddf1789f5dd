#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the reader's differential fuzzers for hours: the three builds (AVX-512, AVX2 and
# SSE2) side by side, each with several workers, on a corpus kept in the build folder between runs.
#
#   fuzz/run-long.sh [HOURS] [BUILD_DIR]      (defaults: 4 hours, build/fuzz)
#
# Configure and build first: cmake --preset fuzz && cmake --build --preset fuzz
# A difference or a sanitizer finding stops a worker and leaves its input as
# BUILD_DIR/fuzz/long-*crash-* (reproduce: run the fuzzer with that file as argument).
set -euo pipefail
cd "$(dirname "$0")/.."

hours=${1:-4}
build=${2:-build/fuzz}
seconds=$(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }')
workers=$(( $(nproc) / 6 > 0 ? $(nproc) / 6 : 1 ))

pids=()
for fuzzer in reader_differential_fuzzer_avx512 reader_differential_fuzzer_avx2 reader_differential_fuzzer_sse2; do
    binary=$build/fuzz/$fuzzer
    [ -x "$binary" ] || { echo "no $binary: build the fuzz preset first" >&2; exit 2; }
    corpus=$build/fuzz/long-corpus-$fuzzer
    mkdir -p "$corpus"
    "$binary" -fork="$workers" -ignore_crashes=0 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/reader.dict -artifact_prefix="$build/fuzz/long-$fuzzer-" \
        "$corpus" fuzz/corpus >"$build/fuzz/long-$fuzzer.log" 2>&1 &
    pids+=($!)
    echo "$fuzzer: $workers workers for $hours h, log $build/fuzz/long-$fuzzer.log"
done

status=0
# 77: the processor lacks that fuzzer's instruction set.
for pid in "${pids[@]}"; do wait "$pid" || [ $? -eq 77 ] || status=1; done
for fuzzer in reader_differential_fuzzer_avx512 reader_differential_fuzzer_avx2 reader_differential_fuzzer_sse2; do
    echo "== $fuzzer"
    grep -E "^#[0-9]+: cov|ERROR|readers differ" "$build/fuzz/long-$fuzzer.log" | tail -2 || true
done
exit $status
