#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kvizor-worksheet's PDF files read back as a person reads them: the text of each
# page (pdftotext, poppler-utils), the page size and count (pdfinfo). A list, tests
# in both directions and from seeds, a list long enough for several pages, the
# headings in Slovak, and the command lines it refuses.
#
#   worksheet_test.sh KVIZOR-WORKSHEET
set -euo pipefail

worksheet=$(realpath "$1")
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
mkdir -m 700 runtime
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The tool in an environment of its own: the locale's variables given, no other.
run() {
    local assignments=()
    while [[ $1 == *=* ]]; do assignments+=("$1"); shift; done
    env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${assignments[@]}" "$worksheet" "$@"
}
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
page_text() { pdftotext -layout -f "$2" -l "$2" "$1" -; }
squeezed() { tr -s ' \n' ' '; }

# Every letter of Slovak, small and capital, in code page 1250.
letters=$'\xe1\xe4\xe8\xef\xe9\xed\xe5\xbe\xf2\xf3\xf4\xe0\x9a\x9d\xfa\xfd\x9e'
capitals=$'\xc1\xc4\xc8\xcf\xc9\xcd\xc5\xbc\xd2\xd3\xd4\xc0\x8a\x8d\xda\xdd\x8e'
mkdir zvierata
{
    printf '1 cat ma\xe8ka\n2 dog pes\n3 horse k\xf4\xf2\n'
    printf '4 small letters %s\n5 capitals %s\n' "$letters" "$capitals"
    printf '6 squirrel veverica\n7 bird vt\xe1k\n8 fish ryba\n9 mouse my\x9a\n10 hedgehog je\x9eko\n'
    printf '11 nothing\n'  # no second part: nothing to ask
} >zvierata/slovnik.txt
all_letters=áäčďéíĺľňóôŕšťúýž
all_capitals=ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ

# ---- The list ------------------------------------------------------------------------
status=0
run zvierata/slovnik.txt -o list.pdf 2>list.err || status=$?
[ "$status" -eq 1 ] || fail "list: exit status $status, not 1 for the entry with no pair ($(cat list.err))"
grep -qF "list.pdf: a list of 10 pairs written; 1 entry with no pair to ask passed over" list.err ||
    fail "list: the summary is $(cat list.err)"
pdfinfo list.pdf | grep -qE '^Page size: *595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' || fail "list: not on A4: $(pdfinfo list.pdf | grep 'Page size')"
[ "$(pages list.pdf)" = 1 ] || fail "list: $(pages list.pdf) pages for ten pairs"
text=$(page_text list.pdf 1)
[ "$(head -n 1 <<<"$text" | squeezed)" = "zvierata " ] || fail "list: the heading is not the list's name: $(head -n 1 <<<"$text")"
grep -qE '^ *English +Slovak *$' <<<"$text" || fail "list: no header English | Slovak"
for pair in "cat +mačka" "horse +kôň" "hedgehog +ježko" "mouse +myš"; do
    grep -qE "^ *$pair *$" <<<"$text" || fail "list: no row \"$pair\""
done
for word in "$all_letters" "$all_capitals"; do
    tr -d ' \n' <<<"$text" | grep -qF "$word" || fail "list: the letters $word are not all shown"
done
# The pairs in the order of the file.
[ "$(grep -oE '^ *(cat|dog|horse|squirrel|bird|fish|mouse|hedgehog) ' <<<"$text" | tr -d ' ' | tr '\n' ' ')" = \
  "cat dog horse squirrel bird fish mouse hedgehog " ] || fail "list: the pairs are not in the order of the file"
grep -q nothing <<<"$text" && fail "list: the entry with no second part is on it"

# The other direction puts the Slovak words first.
run --direction sk-en zvierata/slovnik.txt -o list-sk.pdf 2>/dev/null || true
text=$(page_text list-sk.pdf 1)
grep -qE '^ *Slovak +English *$' <<<"$text" || fail "list sk-en: no header Slovak | English"
grep -qE '^ *kôň +horse *$' <<<"$text" || fail "list sk-en: no row kôň | horse"

# ---- The test --------------------------------------------------------------------------
# The words asked, in the order of the test's page, and the answers of the key.
asked() { page_text "$1" 1 | sed -nE 's/^ *[0-9]+ +([a-z]+)( [a-z]+)? *$/\1\2/p' | tr '\n' ' '; }
run --test --seed 42 zvierata/slovnik.txt -o test.pdf 2>test.err || true
grep -qF "test.pdf: a test of 10 pairs written (--seed 42 prints it again)" test.err || fail "test: the summary is $(cat test.err)"
[ "$(pages test.pdf)" = 2 ] || fail "test: $(pages test.pdf) pages, not the test and its key"
front=$(page_text test.pdf 1)
key=$(page_text test.pdf 2)
head -n 3 <<<"$front" | grep -qE '^ *Test: zvierata *$' || fail "test: no heading \"Test: zvierata\""
grep -qE '^ *Name: _{20,} *$' <<<"$front" || fail "test: no line for the pupil's name"
grep -qE '^ *No\. +English +Slovak *$' <<<"$front" || fail "test: no header No. | English | Slovak"
for word in mačka pes kôň veverica vták ryba myš ježko; do
    grep -qF "$word" <<<"$front" && fail "test: the answer $word is on the pupil's page"
done
numbers=$(sed -nE 's/^ *([0-9]+) +[a-z].*$/\1/p' <<<"$front" | tr '\n' ' ')
[ "$numbers" = "1 2 3 4 5 6 7 8 9 10 " ] || fail "test: the questions are numbered $numbers"
head -n 3 <<<"$key" | grep -qE '^ *Answer key: zvierata *$' || fail "test: the key's page has no heading: $(head -n 3 <<<"$key")"
order=$(asked test.pdf)
# The key asks in the test's order, each with its answer.
key_order=$(sed -nE 's/^ *[0-9]+ +([a-z]+( [a-z]+)?) +[^ ].*$/\1/p' <<<"$key" | tr '\n' ' ')
[ "$key_order" = "$order" ] || fail "test: the key's order \"$key_order\" is not the test's \"$order\""
for pair in "cat +mačka" "horse +kôň" "hedgehog +ježko"; do
    grep -qE "^ *[0-9]+ +$pair *$" <<<"$key" || fail "test: the key has no row \"$pair\""
done
[ "$order" != "cat dog horse small letters capitals squirrel bird fish mouse hedgehog " ] ||
    fail "test: the questions are in the order of the file"

# The same seed gives the same test; another seed another order.
run --test --seed 42 zvierata/slovnik.txt -o again.pdf 2>/dev/null || true
[ "$(asked again.pdf)" = "$order" ] || fail "seed 42 twice: \"$(asked again.pdf)\" and \"$order\""
run --test --seed 43 zvierata/slovnik.txt -o other.pdf 2>/dev/null || true
[ "$(asked other.pdf)" != "$order" ] || fail "seeds 42 and 43 give the same order"
# Without a seed, one is drawn, and the summary names it so the test can be printed again.
run --test zvierata/slovnik.txt -o drawn.pdf 2>drawn.err || true
seed=$(sed -nE 's/.*--seed ([0-9]+) prints it again.*/\1/p' drawn.err)
[ -n "$seed" ] || fail "test without a seed: the summary names none: $(cat drawn.err)"
run --test --seed "$seed" zvierata/slovnik.txt -o redrawn.pdf 2>/dev/null || true
[ -n "$seed" ] && [ "$(asked redrawn.pdf)" != "$(asked drawn.pdf)" ] && fail "the seed named does not print the same test"

# Asked the other way: Slovak words, English answers in the key only.
run --test --direction sk-en --seed 42 zvierata/slovnik.txt -o test-sk.pdf 2>/dev/null || true
front=$(page_text test-sk.pdf 1)
grep -qE '^ *No\. +Slovak +English *$' <<<"$front" || fail "test sk-en: no header No. | Slovak | English"
grep -qF ježko <<<"$front" || fail "test sk-en: the Slovak word ježko is not asked"
grep -qwF hedgehog <<<"$front" && fail "test sk-en: the answer hedgehog is on the pupil's page"
grep -qE '^ *[0-9]+ +ježko +hedgehog *$' <<<"$(page_text test-sk.pdf 2)" || fail "test sk-en: the key has no ježko | hedgehog"

# ---- A long list ------------------------------------------------------------------------
mkdir long
for n in $(seq 1 150); do printf '%d word%d slovo%d\n' "$n" "$n" "$n"; done >long/slovnik.txt
run long/slovnik.txt -o long.pdf 2>/dev/null || fail "long list: not written"
count=$(pages long.pdf)
[ "$count" -ge 3 ] || fail "long list: $count pages for 150 pairs"
for page in $(seq 1 "$count"); do
    grep -qE '^ *English +Slovak *$' <<<"$(page_text long.pdf "$page")" || fail "long list: page $page has no header"
done
[ "$(pdftotext long.pdf - | grep -cE '^word[0-9]+$')" = 150 ] || fail "long list: not every pair is on it"
run --test --seed 1 long/slovnik.txt -o long-test.pdf 2>/dev/null || fail "long test: not written"
count=$(pages long-test.pdf)
# The key begins on a page of its own: the last page that has the heading.
key_page=$(for page in $(seq 1 "$count"); do page_text long-test.pdf "$page" | grep -q 'Answer key' && echo "$page"; done | head -n 1 || true)
[ -n "$key_page" ] && [ "$key_page" -gt 1 ] || fail "long test: no key after the test"
if [ -n "$key_page" ]; then
    head -n 3 <<<"$(page_text long-test.pdf "$key_page")" | grep -q 'Answer key' || fail "long test: the key does not begin its page"
    page_text long-test.pdf "$key_page" | grep -qE '^ *1 +word' || fail "long test: the key's page does not begin with question 1"
    grep -qF slovo <<<"$(pdftotext -f 1 -l $((key_page - 1)) long-test.pdf -)" && fail "long test: an answer before the key"
    for page in $(seq 1 "$count"); do
        grep -qE '^ *(No\.) +English +Slovak *$' <<<"$(page_text long-test.pdf "$page")" || fail "long test: page $page has no header"
    done
fi

# ---- In Slovak --------------------------------------------------------------------------
run LANG=sk_SK.UTF-8 --test --seed 42 zvierata/slovnik.txt -o slovak.pdf 2>slovak.err || true
grep -qF "slovak.pdf: zapísaný test s 10 dvojicami" slovak.err || fail "Slovak: the summary is $(cat slovak.err)"
front=$(page_text slovak.pdf 1)
grep -qE '^ *Meno: _+ *$' <<<"$front" || fail "Slovak: no \"Meno:\" line"
grep -qE '^ *Č\. +Angličtina +Slovenčina *$' <<<"$front" || fail "Slovak: no header Č. | Angličtina | Slovenčina"
grep -qE '^ *Správne odpovede: zvierata *$' <<<"$(page_text slovak.pdf 2)" || fail "Slovak: the key has no Slovak heading"
[ "$(asked slovak.pdf)" = "$order" ] || fail "Slovak: seed 42 gives another order in another language"

# ---- What is refused ----------------------------------------------------------------------
refused() {  # WHAT EXPECTED-TEXT ARGUMENTS...
    local what=$1 expected=$2
    shift 2
    rm -f refused.pdf
    local status=0
    run "$@" 2>refused.err || status=$?
    [ "$status" -eq 2 ] || fail "$what: exit status $status, not 2"
    grep -qF -- "$expected" refused.err || fail "$what: no \"$expected\" in $(head -n 2 refused.err)"
}
refused "no output" "-o FILE.pdf names the worksheet" zvierata/slovnik.txt
refused "a missing dictionary" "missing.txt: error: cannot read: File not found" missing.txt -o refused.pdf
[ -e refused.pdf ] && fail "a missing dictionary: a worksheet was written"
mkfifo fifo.txt
ln -s /dev/zero endless.txt
refused "a FIFO as the dictionary" "fifo.txt: error: is a FIFO, not a regular file" fifo.txt -o refused.pdf
refused "a device as the dictionary" "endless.txt: error: is a device, not a regular file" endless.txt -o refused.pdf
[ -e refused.pdf ] && fail "a FIFO or a device: a worksheet was written"
refused "a direction of none" "--direction takes en-sk or sk-en, not de-sk" --direction de-sk zvierata/slovnik.txt -o refused.pdf
refused "a seed of no number" "--seed takes a whole number from 0, not -3" --seed -3 zvierata/slovnik.txt -o refused.pdf
refused "two dictionaries" "one dictionary only" zvierata/slovnik.txt long/slovnik.txt -o refused.pdf
printf '1 nothing\n' >empty.txt
refused "no pair at all" "no pair of words to print" empty.txt -o refused.pdf
echo "the teacher's own" >kept.pdf
refused "an existing file" "kept.pdf: error: exists: --force replaces it" zvierata/slovnik.txt -o kept.pdf
[ "$(cat kept.pdf)" = "the teacher's own" ] || fail "an existing file was changed without --force"
run zvierata/slovnik.txt -o kept.pdf --force 2>/dev/null || true
[ "$(pages kept.pdf)" = 1 ] || fail "--force did not replace the file"
mkfifo pipe.pdf
refused "a FIFO" "pipe.pdf: error:" zvierata/slovnik.txt -o pipe.pdf --force
[ -p pipe.pdf ] || fail "the FIFO was replaced"
[ -z "$(find . -maxdepth 2 -name '*.pdf.*' -o -maxdepth 2 -name '.*pdf*')" ] || fail "a temporary file was left: $(find . -name '*.pdf.*')"
# Standard output.
run zvierata/slovnik.txt -o - 2>/dev/null >stdout.pdf || true
[ "$(pages stdout.pdf)" = 1 ] || fail "-o - wrote no PDF to standard output"

[ "$failures" -eq 0 ] && echo "worksheets: all cases pass"
exit $((failures > 0))
