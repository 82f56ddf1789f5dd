#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The build's check of a compiled translation: a sound one is copied to where the
# programs' resource takes it from; a damaged one (a hash table entry pointing past
# the messages) stops the build with the reason, and nothing is written.
# Usage: qm_check_test.sh QM_CHECK COMPILED.qm
set -u
qm_check=$1 compiled=$2
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$qm_check" "$compiled" sound.qm 2> err || fail "a sound translation refused: $(cat err)"
cmp -s "$compiled" sound.qm || fail "the copy of a sound translation differs"

# The hash table follows the 16-byte mark and the language block (kind, length, text):
# its first entry's offset is 4 bytes after the entry's hash.
language_length=$(od -An -tu1 -j17 -N4 "$compiled" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
offset_at=$((16 + 5 + language_length + 5 + 4))
cp "$compiled" damaged.qm
printf '\x7f\xff\xff\xff' | dd of=damaged.qm bs=1 seek="$offset_at" conv=notrunc status=none
if "$qm_check" damaged.qm out.qm 2> err; then fail "a damaged translation passed"; fi
grep -qx "damaged.qm: a damaged compiled translation: the hash table points where no message begins" err ||
    fail "the reason: $(cat err)"
[ -e out.qm ] && fail "a damaged translation was copied"
[ "$failed" = 0 ] && echo "qm_check: all cases pass"
exit $failed
