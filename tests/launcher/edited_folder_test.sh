#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A list's folder edited by hand, as a pupil does: the copy in the Kvizor folder
# saved by a text editor as UTF-8 and renumbered badly, then the list opened again
# (no display: what the launcher says is on stderr). The copy is brought back to code
# page 1250 and numbered 1 to N before the quiz starts on it, the edited version kept
# as slovnik.txt~. The Kvizor folder's own slovnik.txt, the person's, is never changed.
#
#   edited_folder_test.sh LAUNCHER SAMPLE
set -euo pipefail

# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# shellcheck source=installed_launcher.sh
source "$(dirname "${BASH_SOURCE[0]}")/installed_launcher.sh"
install_launcher "$1" "$2"

start() {
    rm -f "$work/record"
    (cd / && env -i PATH=/usr/bin:/bin HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_STATE_HOME="$XDG_STATE_HOME" \
        KVIZOR_TEST_RECORD="$work/record" "$prefix/libexec/kvizor/kvizor-launcher" "$@") 2>"$work/stderr"
}
user=$HOME/Documents/Kvizor
mkdir -p "$work/lists"
printf 'english,slovak\ncat,mačka\nhedgehog,ježko\n' >"$work/lists/zvierata.csv"

start "$work/lists/zvierata.csv"
[ "$(head -n 1 "$work/record" 2>/dev/null)" = "$user/zvierata" ] || fail "the list's first quiz did not start ($(cat "$work/stderr"))"
imported=$(cat "$user/zvierata/slovnik.txt")

# The pupil's editor: UTF-8, and numbers that no longer run 1, 2, 3.
printf '1 cat mačka\n3 hedgehog ježko\n3 dog pes\n' >"$user/zvierata/slovnik.txt"
cp "$user/zvierata/slovnik.txt" "$work/as-edited"
start "$work/lists/zvierata.csv"
[ "$(head -n 1 "$work/record" 2>/dev/null)" = "$user/zvierata" ] || fail "the edited list's quiz did not start ($(cat "$work/stderr"))"
printf '1 cat ma\xe8ka\n2 hedgehog je\x9eko\n3 dog pes\n' | cmp -s - "$user/zvierata/slovnik.txt" ||
    fail "the edited copy was not brought back: $(od -c "$user/zvierata/slovnik.txt" | head -n 3)"
cmp -s "$work/as-edited" "$user/zvierata/slovnik.txt~" || fail "the version as edited was not kept"
grep -q "saved as UTF-8" "$work/stderr" || fail "the launcher did not say the copy was UTF-8: $(cat "$work/stderr")"
grep -q "numbers have gaps" "$work/stderr" || fail "the launcher did not say the numbers were off: $(cat "$work/stderr")"
[ "$imported" != "$(cat "$user/zvierata/slovnik.txt")" ] || fail "the list was imported again rather than its copy mended"

# Opened once more: nothing to mend, nothing said.
start "$work/lists/zvierata.csv"
grep -q "brought back" "$work/stderr" && fail "a clean copy was mended again: $(cat "$work/stderr")"

# The Kvizor folder's own list, saved as UTF-8 by the person: left as it is, said.
start
printf '1 cat mačka\n' >"$user/slovnik.txt"
start
[ "$(head -n 1 "$work/record" 2>/dev/null)" = "$user" ] || fail "the menu start did not start ($(cat "$work/stderr"))"
[ "$(cat "$user/slovnik.txt")" = "1 cat mačka" ] || fail "the person's own list was changed"
[ ! -e "$user/slovnik.txt~" ] || fail "a copy was made beside the person's own list"
grep -q "your own, so Kvizor leaves it" "$work/stderr" || fail "the launcher did not say the list needs mending: $(cat "$work/stderr")"

[ "$failures" -eq 0 ] && echo "edited folders: all cases pass"
exit $((failures > 0))
