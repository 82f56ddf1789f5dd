#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The import and export tools as a user runs them: the example list to a dictionary
# that checks clean, the sample exported and imported back byte for byte, files left
# alone unless --force, and a full disk an error.
# Usage: tools_test.sh KVIZOR-IMPORT KVIZOR-EXPORT KVIZOR-CHECK EXAMPLES-FOLDER
set -euo pipefail

import=$1 export=$2 check=$3 examples=$4
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
status() { set +e; "$@" >/dev/null 2>&1; local s=$?; set -e; echo $s; }

# The README's own list: one warning (a typographic hyphen), a dictionary that checks clean.
[ "$(status "$import" -o slovnik.txt "$examples/words.csv")" = 1 ] || fail "words.csv: exit status"
"$check" slovnik.txt >/dev/null || fail "words.csv: the dictionary does not check clean"
[ "$(wc -l < slovnik.txt)" = 10 ] || fail "words.csv: not 10 entries"
"$import" -o again.txt "$examples/words.csv" 2>err.txt || true
tail -n 1 err.txt | grep -qx 'again.txt: 10 entries written; 1 change to a word' || fail "words.csv: summary line: $(tail -n 1 err.txt)"
grep -q '^.*words.csv:11:7: warning: "‐" (U+2010) is not in code page 1250: written as "-"$' err.txt ||
    fail "words.csv: the hyphen's warning"

# The sample, exported and imported back, is the sample byte for byte.
"$export" "$examples/slovnik.txt" > sample.csv 2>/dev/null || fail "export of the sample"
head -n 1 sample.csv | grep -qx $'english,slovak\r' || fail "export: header"
"$import" sample.csv > back.txt 2>/dev/null || fail "import of the exported sample"
cmp -s back.txt "$examples/slovnik.txt" || fail "the sample does not come back as it was"
"$export" -o sample2.csv "$examples/slovnik.txt" 2>/dev/null && cmp -s sample.csv sample2.csv || fail "export -o"
"$import" - < sample.csv > stdin.txt 2>/dev/null && cmp -s stdin.txt "$examples/slovnik.txt" || fail "import from -"
# To export, "-" alone is a file's name.
cp "$examples/slovnik.txt" ./-
"$export" - > dash.csv 2>/dev/null && cmp -s dash.csv sample.csv || fail "export of a file named -"

# Files are replaced only with --force.
echo "1 old stary" > kept.txt
[ "$(status "$import" -o kept.txt "$examples/words.csv")" = 2 ] || fail "import: replaced without --force"
[ "$(status "$export" -o kept.txt "$examples/slovnik.txt")" = 2 ] || fail "export: replaced without --force"
[ "$(cat kept.txt)" = "1 old stary" ] || fail "the kept file changed"
[ "$(status "$export" --force -o kept.txt "$examples/slovnik.txt")" = 0 ] || fail "export --force"

# A full disk is an error, for both.
if [ -w /dev/full ]; then
    full() { set +e; "$@" > /dev/full 2>/dev/null; local s=$?; set -e; echo $s; }
    [ "$(full "$import" "$examples/words.csv")" = 2 ] || fail "import to a full disk"
    [ "$(full "$export" "$examples/slovnik.txt")" = 2 ] || fail "export to a full disk"
fi

# --my-folder writes into the user's Kvizor folder, under the documents folder.
mkdir -p home
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$import" --my-folder "$examples/words.csv" 2>/dev/null || true
cmp -s home/Documents/Kvizor/slovnik.txt slovnik.txt || fail "--my-folder did not write the user's folder"
# A decoration that is none of the table's is a usage error.
set +e
"$import" --decoration confetti "$examples/words.csv" >/dev/null 2>err.txt
got=$?
set -e
[ "$got" = 2 ] || fail "--decoration confetti: exit status $got"
grep -qx 'kvizor-import: unknown decoration confetti: bullet, number, check-box, chat or none' err.txt ||
    fail "--decoration confetti: $(head -n 1 err.txt)"

# A home that is not there is never made: the import says so and writes nothing.
for home in "$work/no-home" "$work/no-home/deeper"; do
    set +e
    HOME=$home XDG_CONFIG_HOME=$work/home/.config "$import" --my-folder "$examples/words.csv" 2>err.txt
    got=$?
    set -e
    [ "$got" = 2 ] || fail "--my-folder with HOME=$home: exit status $got"
    grep -qF "the home folder $home does not exist" err.txt || fail "--my-folder with HOME=$home: $(cat err.txt)"
    [ ! -e "$work/no-home" ] || fail "--my-folder made the missing home $home"
done
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$import" --help > help.txt || fail "import --help: exit status"
grep -qx "Your Kvizor folder: $work/home/Documents/Kvizor" help.txt || fail "--help does not name the user's folder"

# Help and usage errors.
# (Into files first: grep -q may stop reading before the help is written whole.)
"$import" --help > help.txt || fail "import --help: exit status"
grep -q '^Usage: kvizor-import' help.txt || fail "import --help"
grep -q '^Your Kvizor folder: ' help.txt || fail "import --help names the folder"
"$export" --help > help.txt || fail "export --help: exit status"
grep -q '^Usage: kvizor-export' help.txt || fail "export --help"
[ "$(status "$import")" = 2 ] || fail "import without a file"
[ "$(status "$export" --frobnicate)" = 2 ] || fail "export with an unknown option"
[ "$(status "$export" missing.txt)" = 2 ] || fail "export of a missing dictionary"

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
