#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one recorded driver session: the case folder's script is piped into the
# driver in a fresh folder holding the case's slovnik.txt (if it has one), and its
# output must equal the case's expected output. A case may name the exit status it
# wants (file status) and a text its standard error must contain (file stderr).
#     run_case.sh CASE_DIR DRIVER [ARGUMENT...]
# DRIVER with its ARGUMENTs is the command that runs the driver (under wine:
# tools/windows/wine-run kvizor-driver.exe).
set -u
case_dir=$1
shift

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
[ -f "$case_dir/slovnik.txt" ] && cp "$case_dir/slovnik.txt" "$work/"

(cd "$work" && exec "$@") < "$case_dir/script" > "$work/stdout" 2> "$work/stderr"
status=$?

want_status=0
[ -f "$case_dir/status" ] && want_status=$(cat "$case_dir/status")
failed=0
if [ "$status" != "$want_status" ]; then
    echo "exit status $status, wanted $want_status"
    failed=1
fi
if ! diff -u --label expected --label actual "$case_dir/expected" "$work/stdout"; then
    failed=1
fi
if [ -f "$case_dir/stderr" ] && ! grep -qF -- "$(cat "$case_dir/stderr")" "$work/stderr"; then
    echo "standard error lacks: $(cat "$case_dir/stderr")"
    echo "it was: $(cat "$work/stderr")"
    failed=1
fi
exit $failed
