#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A translated man page says what its English page says: the words are the
# translator's, but what a user types and what a script tests for are not. For
# the page man/PAGE.1 and each translation man/LANG/PAGE.1:
# - the same number of sections, so that they pair up in order;
# - the same options as the items of a list (.TP), in SYNOPSIS and on the whole page;
# - the same exit statuses under EXIT STATUS.
# Given the program, its --help (in English, and in each language of a translation)
# names only options that the English page documents as items, and the exit statuses
# the page lists.
#
#   man_translations_test.sh SOURCE_DIR PAGE [PROGRAM]
set -euo pipefail

source_dir=$1 page=$2 program=${3:-}
english=$source_dir/man/$page.1
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The page's source with roff's \- as the dash it prints.
plain() { sed 's/\\-/-/g' "$1"; }

# The option names in the text on standard input, one a line, sorted: -o, --my-folder,
# and -- alone (the end of options); not the dash inside a word (Ctrl-Z, UTF-8,
# kvizor-check), nor a dash alone (standard input), nor a minus sign before a number.
options_in() {
    { grep -oE '(^|[^A-Za-z0-9_./-])(--?[A-Za-z][A-Za-z0-9-]*|--([ ")]|$))' || true; } |
        sed -E 's/^[^-]//; s/[ ")]$//' | LC_ALL=C sort -u
}

# The lines of the page's section number N (from 1), its heading left out.
section() { plain "$1" | awk -v n="$2" '/^\.SH/ { at++; next } at == n'; }

# The number of the English page's section with this heading.
section_number() { grep '^\.SH' "$english" | grep -nxF ".SH $1" | cut -d: -f1; }

# The options that the tags of the page's .TP items name.
item_options() { plain "$1" | awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' | options_in; }

# The exit statuses listed in section N: an item's tag or a line that starts with one.
exit_statuses() {
    section "$1" "$2" | { grep -oE '^(\.B )?[0-9]+([^0-9]|$)' || true; } | { grep -oE '[0-9]+' || true; } |
        LC_ALL=C sort -u
}

# Says how two lists (files of sorted lines) differ, when they do.
compare() {  # WHAT FIRST-NAME FIRST SECOND-NAME SECOND
    local what=$1 first_name=$2 first=$3 second_name=$4 second=$5
    cmp -s "$first" "$second" && return 0
    local only_first only_second
    only_first=$(LC_ALL=C comm -23 "$first" "$second" | tr '\n' ' ')
    only_second=$(LC_ALL=C comm -13 "$first" "$second" | tr '\n' ' ')
    fail "$what differ: only in $first_name: ${only_first:-none}; only in $second_name: ${only_second:-none}"
}

synopsis=$(section_number SYNOPSIS)
exit_status=$(section_number '"EXIT STATUS"')
[ -n "$synopsis" ] || fail "$english has no SYNOPSIS"
[ -n "$exit_status" ] || fail "$english has no EXIT STATUS"
[ "$failures" -eq 0 ] || exit 1

describe() {  # PAGE PREFIX: the lists that must not drift, as PREFIX.items and so on
    item_options "$1" >"$2.items"
    section "$1" "$synopsis" | options_in >"$2.synopsis"
    plain "$1" | options_in >"$2.all"
    exit_statuses "$1" "$exit_status" >"$2.exit"
}
describe "$english" "$work/en"
[ -s "$work/en.exit" ] || fail "$english lists no exit status"

translations=()
for translation in "$source_dir"/man/*/"$page.1"; do
    [ -f "$translation" ] || continue
    translations+=("$translation")
    language=$(basename "$(dirname "$translation")")
    name=man/$language/$page.1
    if [ "$(grep -c '^\.SH' "$translation")" != "$(grep -c '^\.SH' "$english")" ]; then
        fail "$name has $(grep -c '^\.SH' "$translation") sections, man/$page.1 $(grep -c '^\.SH' "$english")"
        continue
    fi
    describe "$translation" "$work/$language"
    compare "the options of the list items" "man/$page.1" "$work/en.items" "$name" "$work/$language.items"
    compare "the options in SYNOPSIS" "man/$page.1" "$work/en.synopsis" "$name" "$work/$language.synopsis"
    compare "the options the pages name" "man/$page.1" "$work/en.all" "$name" "$work/$language.all"
    compare "the exit statuses" "man/$page.1" "$work/en.exit" "$name" "$work/$language.exit"
done
[ "${#translations[@]}" -gt 0 ] || fail "man/$page.1 has no translation"

# The usage, in the language the locale's variables name and no other.
help_in() {  # LANG-VALUE
    env -i PATH=/usr/bin:/bin HOME="$work/home" LANG="$1" "$program" --help
}

# The statuses that the usage's sentence of exit statuses lists ("Exit status: 0 ...,
# 1 ..."), which runs on to the end of its paragraph.
help_exit_statuses() {
    awk '/: 0 / { on = 1 } on && /^$/ { exit } on { printf "%s ", $0 }' "$1" |
        { grep -oE '(: |, )[0-9]+ ' || true; } | { grep -oE '[0-9]+' || true; } | LC_ALL=C sort -u
}

if [ -n "$program" ]; then
    help_in C.UTF-8 >"$work/help.en" || fail "$program --help failed"
    options_in <"$work/help.en" >"$work/help.en.options"
    LC_ALL=C comm -23 "$work/help.en.options" "$work/en.items" >"$work/undocumented"
    if [ -s "$work/undocumented" ]; then
        fail "$program --help names options that man/$page.1 has no item for: $(tr '\n' ' ' <"$work/undocumented")"
    fi
    help_exit_statuses "$work/help.en" >"$work/help.en.exit"
    compare "the exit statuses" "$program --help" "$work/help.en.exit" "man/$page.1" "$work/en.exit"
    for translation in "${translations[@]}"; do
        language=$(basename "$(dirname "$translation")")
        help_in "$language.UTF-8" >"$work/help.$language" || fail "$program --help failed under LANG=$language.UTF-8"
        options_in <"$work/help.$language" >"$work/help.$language.options"
        compare "the options of the usage" "$program --help" "$work/help.en.options" \
            "LANG=$language.UTF-8 $program --help" "$work/help.$language.options"
        help_exit_statuses "$work/help.$language" >"$work/help.$language.exit"
        compare "the exit statuses" "LANG=$language.UTF-8 $program --help" "$work/help.$language.exit" \
            "man/$page.1" "$work/en.exit"
    done
fi

[ "$failures" -eq 0 ] || { echo "$failures faults" >&2; exit 1; }
echo "man/$page.1 and its ${#translations[@]} translations name the same options and exit statuses${program:+,
and $(basename "$program") --help names options the page documents}"
