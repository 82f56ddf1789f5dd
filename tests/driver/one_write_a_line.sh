#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Each line of the driver's output goes to the system in one write, its line end
# with it, also a caption or a state line far longer than any output buffer: so a
# reader of the driver's pipe never gets part of a line. Counted with strace; skipped
# (77) where the system lets no process be traced. LeakSanitizer cannot run under a
# tracer, so the leak check is left to the other tests.
set -u
driver=$1

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
word=$(head -c 300000 /dev/zero | tr '\0' 'a')
printf '1 %s\xe8 pes\n' "$word" > "$work/slovnik.txt"
printf 'FormCreate\nclock 1234\nButton1Click\nstate\n' > "$work/script"

if ! strace -o /dev/null true 2> /dev/null; then
    echo "no process can be traced here"
    exit 77
fi
(cd "$work" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -e trace=write,writev -o "$work/trace" "$driver" < "$work/script" > "$work/output") ||
    { echo "the driver failed: exit status $?"; exit 1; }

lines=$(wc -l < "$work/output")
writes=$(grep -cE '^([0-9]+ +)?(write|writev)\(1,' "$work/trace")
if ! grep -q "^state .*questionWord=\"a*\\\\xe8\" " "$work/output"; then
    echo "no state line with the long word"
    exit 1
fi
if [ "$lines" -ne "$writes" ]; then
    echo "$lines lines of output in $writes writes:"
    grep -E '(write|writev)\(1,' "$work/trace" | cut -c1-120
    exit 1
fi
exit 0
