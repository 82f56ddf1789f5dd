#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The driver under an address-space limit, on a dictionary whose one entry is too
# large to be read in it: the draw shows "Out of memory." as a failure line, the run
# goes on, the driver exits 0, and the lines printed before the failure are kept.
# Usage: out_of_memory.sh DRIVER SANITIZED (SANITIZED 1: skipped).
set -u
driver=$1
. "$(dirname "$0")/../support/address_space_limit.sh"
skip_if_sanitized "$2"

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
write_oversized_dictionary "$work/slovnik.txt" 128

cat > "$work/expected" <<'END'
state direction=1 awaitingQuestion=1 entryCount=1 drawnNumber=0 questionCount=0 correctCount=0 wrongCount=0 successPercent=0 questionWord="" answerWord=""
caption Label1 ""
caption Label7 ""
memo ""
failure 203 "Out of memory."
caption Label8 "Slovensky - Anglicky"
caption Button1 "Slovensky >>"
caption Button2 "Anglicky >>"
memo ""
caption Label1 ""
caption Label7 ""
caption Label2 "\xc8\xedslo ot\xe1zky: 1"
caption Label3 "Spr\xe1vne odpovede: 0"
caption Label4 "Chybn\xe9 odpovede: 0"
caption Label5 "\xdaspe\x9anos\x9d: 100 %"
caption Label6 "Chybovos\x9d: 0 %"
caption Label1 ""
caption Label7 ""
memo ""
failure 203 "Out of memory."
END

(cd "$work" && printf 'FormCreate\nstate\nclock 0\nButton1Click\nButton2Click\nZosloveniny1Click\nButton1Click\n' |
    prlimit --as=$address_space_limit -- "$driver") > "$work/stdout" 2> "$work/stderr"
status=$?
failed=0
if [ "$status" != 0 ]; then
    echo "exit status $status, wanted 0; standard error: $(head -c 500 "$work/stderr")"
    failed=1
fi
diff -u --label expected --label actual "$work/expected" <(cut -c 1-300 "$work/stdout") || failed=1
exit $failed
